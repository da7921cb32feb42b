<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>选项</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>等边三角形</source>
        <translation>Равносторонний треугольник</translation>
    </message>
    <message>
        <source>直角三角形</source>
        <translation>Прямоугольный треугольник</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Ромб</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Горизонтальная линия</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Вертикальная линия</translation>
    </message>
    <message>
        <source>上升斜线</source>
        <translation>Восходящая диагональ</translation>
    </message>
    <message>
        <source>下降斜线</source>
        <translation>Нисходящая диагональ</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Тип линии</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>Цвет линии</translation>
    </message>
</context>
</TS>
