<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>页数</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>起始数</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Przyrost</translation>
    </message>
    <message>
        <source>打印前导零</source>
        <translation>Drukuj zera wiodące</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Cyfry</translation>
    </message>
</context>
</TS>
