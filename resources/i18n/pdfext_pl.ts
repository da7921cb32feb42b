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
</context>
</TS>
