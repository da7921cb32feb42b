<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>页数</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>起始数</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>打印前导零</source>
        <translation>Stampa zeri iniziali</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Cifre</translation>
    </message>
</context>
</TS>
