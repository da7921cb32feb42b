<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>选项</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>等边三角形</source>
        <translation>Trójkąt równoboczny</translation>
    </message>
    <message>
        <source>直角三角形</source>
        <translation>Trójkąt prostokątny</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Romb</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Linia pozioma</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Linia pionowa</translation>
    </message>
    <message>
        <source>上升斜线</source>
        <translation>Przekątna rosnąca</translation>
    </message>
    <message>
        <source>下降斜线</source>
        <translation>Przekątna malejąca</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Styl linii</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>Kolor linii</translation>
    </message>
</context>
</TS>
