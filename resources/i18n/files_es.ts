<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>No se pudo guardar «%1»: %2</translation>
    </message>
    <message>
        <source>无法生成图片。</source>
        <translation>No se pudo crear la imagen.</translation>
    </message>
    <message>
        <source>PDF文件太大（%1 MB），最多可打开%2 MB。</source>
        <translation>El archivo PDF es demasiado grande (%1 MB); se pueden abrir archivos de hasta %2 MB.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>正在读取PDF文件… %1%</source>
        <translation>Leyendo el archivo PDF… %1%</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>所有支持的文件</source>
        <translation>Todos los archivos compatibles</translation>
    </message>
</context>
</TS>
