<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件受密码保护，无法打开。</source>
        <translation>Acest fișier PDF este protejat prin parolă și nu poate fi deschis.</translation>
    </message>
    <message>
        <source>文件已损坏，无法打开，请导入PDF文件。</source>
        <translation>Fișierul este deteriorat și nu poate fi deschis. Importați un fișier PDF.</translation>
    </message>
    <message>
        <source>PDF文件有%1页，最多可打开%2页。</source>
        <translation>Fișierul PDF are %1 pagini; se pot deschide cel mult %2 pagini.</translation>
    </message>
    <message>
        <source>第%1页</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>文本注释</source>
        <translation>Notă text</translation>
    </message>
    <message>
        <source>锚定注释</source>
        <translation>Notă ancorată</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cerc</translation>
    </message>
    <message>
        <source>方框</source>
        <translation>Casetă</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Evidențiere</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Subliniere</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Tăiere</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>Desen liber</translation>
    </message>
</context>
</TS>
