<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>按范围拆分</source>
        <translation>Dividir por rango</translation>
    </message>
    <message>
        <source>提取页面</source>
        <translation>Extraer páginas</translation>
    </message>
    <message>
        <source>PDF编辑</source>
        <translation>Edición de PDF</translation>
    </message>
</context>
</TS>
