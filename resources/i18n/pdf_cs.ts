<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件受密码保护，无法打开。</source>
        <translation>Tento soubor PDF je chráněn heslem a nelze jej otevřít.</translation>
    </message>
    <message>
        <source>文件已损坏，无法打开，请导入PDF文件。</source>
        <translation>Soubor je poškozen a nelze jej otevřít. Importujte soubor PDF.</translation>
    </message>
    <message>
        <source>PDF文件有%1页，最多可打开%2页。</source>
        <translation>Počet stránek souboru PDF: %1; otevřít lze nejvýše %2.</translation>
    </message>
    <message>
        <source>第%1页</source>
        <translation>Strana %1</translation>
    </message>
    <message>
        <source>文本注释</source>
        <translation>Textová poznámka</translation>
    </message>
    <message>
        <source>锚定注释</source>
        <translation>Ukotvená poznámka</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <source>方框</source>
        <translation>Rámeček</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Zvýraznění</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Podtržení</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Přeškrtnutí</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>Od ruky</translation>
    </message>
</context>
</TS>
