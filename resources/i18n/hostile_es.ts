<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完，文件可能已损坏。</source>
        <translation>No se pudo leer el archivo PDF en %1 segundos; puede estar dañado.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>No se pudo iniciar el lector de PDF: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Abriendo la etiqueta… %1%</translation>
    </message>
</context>
</TS>
