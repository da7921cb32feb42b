<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>最近使用</source>
        <translation>Usados recientemente</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>文件大小不能大于10MB</source>
        <translation>El archivo no puede superar los 10 MB</translation>
    </message>
    <message>
        <source>选择要导入的表和行</source>
        <translation>Elija la hoja y las filas que desea importar</translation>
    </message>
    <message>
        <source>使用第一行作为列抬头</source>
        <translation>Usar la primera fila como títulos de columna</translation>
    </message>
</context>
</TS>
