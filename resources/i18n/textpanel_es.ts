<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>自动适应</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Ancho de carácter</translation>
    </message>
    <message>
        <source>字符高度</source>
        <translation>Alto de carácter</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Espaciado entre caracteres</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>首行缩进</source>
        <translation>Sangría de primera línea</translation>
    </message>
    <message>
        <source>悬挂缩进</source>
        <translation>Sangría francesa</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Sangría</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>填充颜色</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>一键反白</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>显示边框</source>
        <translation>Mostrar borde</translation>
    </message>
    <message>
        <source>隐藏空白行</source>
        <translation>Ocultar líneas en blanco</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>单元格</source>
        <translation>Celda</translation>
    </message>
    <message>
        <source>标签颜色</source>
        <translation>Colores de etiqueta</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparente</translation>
    </message>
</context>
</TS>
