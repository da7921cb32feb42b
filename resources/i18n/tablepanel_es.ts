<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>边框大小</source>
        <translation>Tamaño del borde</translation>
    </message>
    <message>
        <source>自动适配标签边缘</source>
        <translation>Ajustar a los bordes</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>标签的高度放不下更多的行</source>
        <translation>La etiqueta no es lo bastante alta para más filas</translation>
    </message>
    <message>
        <source>标签的宽度放不下更多的列</source>
        <translation>La etiqueta no es lo bastante ancha para más columnas</translation>
    </message>
    <message>
        <source>标签的大小不允许更大的值</source>
        <translation>El tamaño de la etiqueta no permite un valor mayor</translation>
    </message>
</context>
</TS>
