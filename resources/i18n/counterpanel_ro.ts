<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>页数</source>
        <translation>Pagini</translation>
    </message>
    <message>
        <source>起始数</source>
        <translation>Început</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>打印前导零</source>
        <translation>Tipărește zerouri inițiale</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Cifre</translation>
    </message>
</context>
</TS>
