<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>选项</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>等边三角形</source>
        <translation>Gleichseitiges Dreieck</translation>
    </message>
    <message>
        <source>直角三角形</source>
        <translation>Rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horizontale Linie</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vertikale Linie</translation>
    </message>
    <message>
        <source>上升斜线</source>
        <translation>Steigende Diagonale</translation>
    </message>
    <message>
        <source>下降斜线</source>
        <translation>Fallende Diagonale</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Linienart</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>Linienfarbe</translation>
    </message>
</context>
</TS>
