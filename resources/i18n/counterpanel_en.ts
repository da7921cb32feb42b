<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>页数</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>起始数</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>打印前导零</source>
        <translation>Print leading zeros</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Digits</translation>
    </message>
</context>
</TS>
