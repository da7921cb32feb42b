<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件受密码保护，无法打开。</source>
        <translation>Ten plik PDF jest chroniony hasłem i nie można go otworzyć.</translation>
    </message>
    <message>
        <source>文件已损坏，无法打开，请导入PDF文件。</source>
        <translation>Plik jest uszkodzony i nie można go otworzyć. Zaimportuj plik PDF.</translation>
    </message>
    <message>
        <source>PDF文件有%1页，最多可打开%2页。</source>
        <translation>Liczba stron pliku PDF: %1; można otworzyć najwyżej %2.</translation>
    </message>
    <message>
        <source>第%1页</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>文本注释</source>
        <translation>Notatka tekstowa</translation>
    </message>
    <message>
        <source>锚定注释</source>
        <translation>Notatka zakotwiczona</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>方框</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Wyróżnienie</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>Odręcznie</translation>
    </message>
</context>
</TS>
