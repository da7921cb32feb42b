<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>标签信息</source>
        <translation>Etiketteninformationen</translation>
    </message>
    <message>
        <source>交换标签的宽度和高度</source>
        <translation>Breite und Höhe des Etiketts tauschen</translation>
    </message>
    <message>
        <source>自动高度</source>
        <translation>Automatische Höhe</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>横向标签</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>竖向标签</source>
        <translation>Hochformat</translation>
    </message>
</context>
</TS>
