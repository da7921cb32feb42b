<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>标签信息</source>
        <translation>Informații despre etichetă</translation>
    </message>
    <message>
        <source>交换标签的宽度和高度</source>
        <translation>Inversează lățimea și înălțimea etichetei</translation>
    </message>
    <message>
        <source>自动高度</source>
        <translation>Înălțime automată</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Aplică</translation>
    </message>
    <message>
        <source>横向标签</source>
        <translation>Peisaj</translation>
    </message>
    <message>
        <source>竖向标签</source>
        <translation>Portret</translation>
    </message>
</context>
</TS>
