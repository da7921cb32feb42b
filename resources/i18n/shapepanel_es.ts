<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>选项</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>等边三角形</source>
        <translation>Triángulo equilátero</translation>
    </message>
    <message>
        <source>直角三角形</source>
        <translation>Triángulo rectángulo</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Línea horizontal</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Línea vertical</translation>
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
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Tipo de línea</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>Color de línea</translation>
    </message>
</context>
</TS>
