<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>选项</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>等边三角形</source>
        <translation>Rovnostranný trojúhelník</translation>
    </message>
    <message>
        <source>直角三角形</source>
        <translation>Pravoúhlý trojúhelník</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Kosočtverec</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Vodorovná čára</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Svislá čára</translation>
    </message>
    <message>
        <source>上升斜线</source>
        <translation>Stoupající úhlopříčka</translation>
    </message>
    <message>
        <source>下降斜线</source>
        <translation>Klesající úhlopříčka</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Tloušťka čáry</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Styl čáry</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>Barva čáry</translation>
    </message>
</context>
</TS>
