<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>裁剪PDF</source>
        <translation>Recortar PDF</translation>
    </message>
    <message>
        <source>LTL/Product PDF文件</source>
        <translation>LTL/Product archivo PDF</translation>
    </message>
    <message>
        <source>4*4标准快递面单</source>
        <translation>Etiqueta de envío estándar 4×4 in</translation>
    </message>
    <message>
        <source>4*6标准快递面单</source>
        <translation>Etiqueta de envío estándar 4×6 in</translation>
    </message>
    <message>
        <source>4*8标准快递面单</source>
        <translation>Etiqueta de envío estándar 4×8 in</translation>
    </message>
    <message>
        <source>请选择PDF样式</source>
        <translation>Elija el estilo de PDF</translation>
    </message>
    <message>
        <source>选择PDF样式</source>
        <translation>Elegir estilo de PDF</translation>
    </message>
    <message>
        <source>请设置标签属性</source>
        <translation>Configure las propiedades de la etiqueta</translation>
    </message>
    <message>
        <source>标签方向</source>
        <translation>Dirección de la etiqueta</translation>
    </message>
    <message>
        <source>内容方向</source>
        <translation>Dirección del contenido</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>所选文件中没有可导入的页面。</source>
        <translation>Los archivos elegidos no tienen páginas que se puedan importar.</translation>
    </message>
    <message>
        <source>以下文件未能导入：</source>
        <translation>No se pudieron importar estos archivos:</translation>
    </message>
</context>
</TS>
