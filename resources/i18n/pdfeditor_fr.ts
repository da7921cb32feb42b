<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>按范围拆分</source>
        <translation>Diviser par plage</translation>
    </message>
    <message>
        <source>提取页面</source>
        <translation>Extraire des pages</translation>
    </message>
    <message>
        <source>PDF编辑</source>
        <translation>Édition PDF</translation>
    </message>
</context>
</TS>
