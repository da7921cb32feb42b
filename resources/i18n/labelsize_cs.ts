<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>标签信息</source>
        <translation>Informace o štítku</translation>
    </message>
    <message>
        <source>交换标签的宽度和高度</source>
        <translation>Prohodit šířku a výšku štítku</translation>
    </message>
    <message>
        <source>自动高度</source>
        <translation>Automatická výška</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>横向标签</source>
        <translation>Na šířku</translation>
    </message>
    <message>
        <source>竖向标签</source>
        <translation>Na výšku</translation>
    </message>
</context>
</TS>
