<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>页数</source>
        <translation>Stránky</translation>
    </message>
    <message>
        <source>起始数</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Přírůstek</translation>
    </message>
    <message>
        <source>打印前导零</source>
        <translation>Tisknout úvodní nuly</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Číslice</translation>
    </message>
</context>
</TS>
