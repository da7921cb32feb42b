<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>选项</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>等边三角形</source>
        <translation>Triangolo equilatero</translation>
    </message>
    <message>
        <source>直角三角形</source>
        <translation>Triangolo rettangolo</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Linea orizzontale</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Linea verticale</translation>
    </message>
    <message>
        <source>上升斜线</source>
        <translation>Diagonale ascendente</translation>
    </message>
    <message>
        <source>下降斜线</source>
        <translation>Diagonale discendente</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Stile linea</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>Colore linea</translation>
    </message>
</context>
</TS>
