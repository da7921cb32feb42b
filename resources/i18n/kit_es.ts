<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>首页</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>recomendado</translation>
    </message>
    <message>
        <source>请输入搜索关键字</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>机器识别耗材异常，可到模板进行选择适合耗材</source>
        <translation>La impresora no pudo identificar el rollo cargado. Elija una etiqueta adecuada en las plantillas.</translation>
    </message>
    <message>
        <source>图片大于3M</source>
        <translation>La imagen ocupa más de 3 MB</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>行高</source>
        <translation>Alto de fila</translation>
    </message>
    <message>
        <source>列宽</source>
        <translation>Ancho de columna</translation>
    </message>
    <message>
        <source>请描述你的问题，我们会尽快处理并回复（必
填）</source>
        <translation>Describa su problema; lo revisaremos y le responderemos pronto (obligatorio)</translation>
    </message>
</context>
</TS>
