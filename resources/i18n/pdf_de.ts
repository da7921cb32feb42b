<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件受密码保护，无法打开。</source>
        <translation>Diese PDF-Datei ist kennwortgeschützt und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>文件已损坏，无法打开，请导入PDF文件。</source>
        <translation>Die Datei ist beschädigt und kann nicht geöffnet werden. Bitte importieren Sie eine PDF-Datei.</translation>
    </message>
    <message>
        <source>PDF文件有%1页，最多可打开%2页。</source>
        <translation>Die PDF-Datei hat %1 Seiten; höchstens %2 Seiten können geöffnet werden.</translation>
    </message>
    <message>
        <source>第%1页</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>文本注释</source>
        <translation>Textnotiz</translation>
    </message>
    <message>
        <source>锚定注释</source>
        <translation>Verankerte Notiz</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>方框</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Unterstreichung</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Durchstreichung</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>Freihand</translation>
    </message>
</context>
</TS>
