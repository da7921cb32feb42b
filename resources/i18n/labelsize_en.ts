<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>标签信息</source>
        <translation>Label information</translation>
    </message>
    <message>
        <source>交换标签的宽度和高度</source>
        <translation>Swap the label's width and height</translation>
    </message>
    <message>
        <source>自动高度</source>
        <translation>Auto height</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>横向标签</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>竖向标签</source>
        <translation>Portrait</translation>
    </message>
</context>
</TS>
