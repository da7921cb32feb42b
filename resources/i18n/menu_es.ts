<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>没有可导出的页面</source>
        <translation>No se pudo dibujar ninguna página de la etiqueta para exportarla.</translation>
    </message>
    <message>
        <source>文件无法写入</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>页面图片无法读取</source>
        <translation>No se pudo leer la imagen de una página.</translation>
    </message>
</context>
</TS>
