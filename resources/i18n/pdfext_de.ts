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
</context>
</TS>
