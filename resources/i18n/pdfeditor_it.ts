<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>按范围拆分</source>
        <translation>Dividi per intervallo</translation>
    </message>
    <message>
        <source>提取页面</source>
        <translation>Estrai pagine</translation>
    </message>
    <message>
        <source>PDF编辑</source>
        <translation>Modifica PDF</translation>
    </message>
</context>
</TS>
