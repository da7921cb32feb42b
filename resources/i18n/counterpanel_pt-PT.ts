<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>页数</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>起始数</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>打印前导零</source>
        <translation>Imprimir zeros à esquerda</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Dígitos</translation>
    </message>
</context>
</TS>
