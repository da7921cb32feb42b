<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>标签信息</source>
        <translation>Informações da etiqueta</translation>
    </message>
    <message>
        <source>交换标签的宽度和高度</source>
        <translation>Trocar a largura e a altura da etiqueta</translation>
    </message>
    <message>
        <source>自动高度</source>
        <translation>Altura automática</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>横向标签</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>竖向标签</source>
        <translation>Vertical</translation>
    </message>
</context>
</TS>
