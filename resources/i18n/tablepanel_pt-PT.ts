<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt-PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>边框大小</source>
        <translation>Tamanho da moldura</translation>
    </message>
    <message>
        <source>自动适配标签边缘</source>
        <translation>Ajustar às margens</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>标签的高度放不下更多的行</source>
        <translation>A etiqueta não é alta o suficiente para mais linhas</translation>
    </message>
    <message>
        <source>标签的宽度放不下更多的列</source>
        <translation>A etiqueta não é larga o suficiente para mais colunas</translation>
    </message>
    <message>
        <source>标签的大小不允许更大的值</source>
        <translation>O tamanho da etiqueta não permite um valor maior</translation>
    </message>
</context>
</TS>
