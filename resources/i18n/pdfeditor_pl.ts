<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>按范围拆分</source>
        <translation>Podziel według zakresu</translation>
    </message>
    <message>
        <source>提取页面</source>
        <translation>Wyodrębnij strony</translation>
    </message>
    <message>
        <source>PDF编辑</source>
        <translation>Edycja PDF</translation>
    </message>
</context>
</TS>
