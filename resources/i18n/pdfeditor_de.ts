<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>按范围拆分</source>
        <translation>Nach Bereich teilen</translation>
    </message>
    <message>
        <source>提取页面</source>
        <translation>Seiten extrahieren</translation>
    </message>
    <message>
        <source>PDF编辑</source>
        <translation>PDF-Bearbeitung</translation>
    </message>
</context>
</TS>
