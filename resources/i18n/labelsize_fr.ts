<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>标签信息</source>
        <translation>Informations sur l'étiquette</translation>
    </message>
    <message>
        <source>交换标签的宽度和高度</source>
        <translation>Intervertir la largeur et la hauteur de l'étiquette</translation>
    </message>
    <message>
        <source>自动高度</source>
        <translation>Hauteur automatique</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>横向标签</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>竖向标签</source>
        <translation>Portrait</translation>
    </message>
</context>
</TS>
