<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt-PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>选项</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>等边三角形</source>
        <translation>Triângulo equilátero</translation>
    </message>
    <message>
        <source>直角三角形</source>
        <translation>Triângulo retângulo</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Losango</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Linha horizontal</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Linha vertical</translation>
    </message>
    <message>
        <source>上升斜线</source>
        <translation>Diagonal ascendente</translation>
    </message>
    <message>
        <source>下降斜线</source>
        <translation>Diagonal descendente</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Estilo da linha</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>Cor da linha</translation>
    </message>
</context>
</TS>
