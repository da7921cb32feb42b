<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>等边三角形</source>
        <translation>Equilateral triangle</translation>
    </message>
    <message>
        <source>直角三角形</source>
        <translation>Right triangle</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horizontal line</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vertical line</translation>
    </message>
    <message>
        <source>上升斜线</source>
        <translation>Rising diagonal</translation>
    </message>
    <message>
        <source>下降斜线</source>
        <translation>Falling diagonal</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>Line colour</translation>
    </message>
</context>
</TS>
