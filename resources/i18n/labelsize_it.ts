<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>标签信息</source>
        <translation>Informazioni etichetta</translation>
    </message>
    <message>
        <source>交换标签的宽度和高度</source>
        <translation>Scambia larghezza e altezza dell'etichetta</translation>
    </message>
    <message>
        <source>自动高度</source>
        <translation>Altezza automatica</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>横向标签</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>竖向标签</source>
        <translation>Verticale</translation>
    </message>
</context>
</TS>
