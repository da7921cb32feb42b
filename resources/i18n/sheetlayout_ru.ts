<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>纸张大小</source>
        <translation>Размер бумаги</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Гориз.</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Верт.</translation>
    </message>
    <message>
        <source>模板大小</source>
        <translation>Размер этикетки</translation>
    </message>
    <message>
        <source>手动设置</source>
        <translation>Задать вручную</translation>
    </message>
    <message>
        <source>内容输入不符，请重新输入</source>
        <translation>Значения не помещаются. Введите их заново.</translation>
    </message>
    <message>
        <source>（高度×行数+垂直间距总和+上下边距总和≯纸张高度）</source>
        <translation>(высота × строки + интервалы между строками + верхнее и нижнее поля ≤ высота бумаги)</translation>
    </message>
    <message>
        <source>（宽度×列数+水平间距总和+左右边距总和≯纸张宽度）</source>
        <translation>(ширина × столбцы + интервалы между столбцами + левое и правое поля ≤ ширина бумаги)</translation>
    </message>
    <message>
        <source>%1：%2×%3</source>
        <translation>%1: %2 × %3</translation>
    </message>
</context>
</TS>
