<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>页数</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>起始数</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>打印前导零</source>
        <translation>Führende Nullen drucken</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Stellen</translation>
    </message>
</context>
</TS>
