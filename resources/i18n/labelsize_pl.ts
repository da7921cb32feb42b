<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>标签信息</source>
        <translation>Informacje o etykiecie</translation>
    </message>
    <message>
        <source>交换标签的宽度和高度</source>
        <translation>Zamień szerokość i wysokość etykiety</translation>
    </message>
    <message>
        <source>自动高度</source>
        <translation>Automatyczna wysokość</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>横向标签</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>竖向标签</source>
        <translation>Pionowo</translation>
    </message>
</context>
</TS>
