<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>每页A4纸最多21个标签(63.5*38.1毫米)</source>
        <translation>Hasta 21 etiquetas por página A4 (63,5*38,1 mm)</translation>
    </message>
    <message>
        <source>每张US信纸最多30个标签(1英寸x2-5/8英寸)</source>
        <translation>Hasta 30 etiquetas por hoja Carta US (1 pulg. x 2-5/8 pulg.)</translation>
    </message>
    <message>
        <source>每页A4纸最多14个标签(99.1*38.1毫米)</source>
        <translation>Hasta 14 etiquetas por página A4 (99,1*38,1 mm)</translation>
    </message>
    <message>
        <source>请选择PDF格式</source>
        <translation>Elija el formato PDF</translation>
    </message>
    <message>
        <source>标签纸格式列表无法读取</source>
        <translation>No se puede leer la lista de formatos de hojas de etiquetas.</translation>
    </message>
    <message>
        <source>所选格式无法裁剪，请选择其他格式</source>
        <translation>Este formato no puede cortar etiquetas. Elija otro formato.</translation>
    </message>
    <message>
        <source>没有可导入的标签</source>
        <translation>No hay etiquetas para importar.</translation>
    </message>
</context>
</TS>
