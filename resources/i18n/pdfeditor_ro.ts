<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>按范围拆分</source>
        <translation>Împarte după interval</translation>
    </message>
    <message>
        <source>提取页面</source>
        <translation>Extrage pagini</translation>
    </message>
    <message>
        <source>PDF编辑</source>
        <translation>Editare PDF</translation>
    </message>
</context>
</TS>
