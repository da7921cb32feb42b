<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>选项</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Dreptunghi</translation>
    </message>
    <message>
        <source>等边三角形</source>
        <translation>Triunghi echilateral</translation>
    </message>
    <message>
        <source>直角三角形</source>
        <translation>Triunghi dreptunghic</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Romb</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Linie orizontală</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Linie verticală</translation>
    </message>
    <message>
        <source>上升斜线</source>
        <translation>Diagonală ascendentă</translation>
    </message>
    <message>
        <source>下降斜线</source>
        <translation>Diagonală descendentă</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Grosime linie</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Stil linie</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>Culoare linie</translation>
    </message>
</context>
</TS>
