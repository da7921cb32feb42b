<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>标签信息</source>
        <translation>Сведения об этикетке</translation>
    </message>
    <message>
        <source>交换标签的宽度和高度</source>
        <translation>Поменять местами ширину и высоту этикетки</translation>
    </message>
    <message>
        <source>自动高度</source>
        <translation>Автовысота</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>横向标签</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>竖向标签</source>
        <translation>Книжная</translation>
    </message>
</context>
</TS>
