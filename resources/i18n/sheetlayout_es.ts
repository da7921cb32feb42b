<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>纸张大小</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>模板大小</source>
        <translation>Tamaño de etiqueta</translation>
    </message>
    <message>
        <source>手动设置</source>
        <translation>Definir manualmente</translation>
    </message>
    <message>
        <source>内容输入不符，请重新输入</source>
        <translation>Los valores no caben. Vuelva a introducirlos.</translation>
    </message>
    <message>
        <source>（高度×行数+垂直间距总和+上下边距总和≯纸张高度）</source>
        <translation>(alto × filas + espacios entre filas + márgenes superior e inferior ≤ alto del papel)</translation>
    </message>
    <message>
        <source>（宽度×列数+水平间距总和+左右边距总和≯纸张宽度）</source>
        <translation>(ancho × columnas + espacios entre columnas + márgenes izquierdo y derecho ≤ ancho del papel)</translation>
    </message>
    <message>
        <source>%1：%2×%3</source>
        <translation>%1: %2 × %3</translation>
    </message>
</context>
</TS>
