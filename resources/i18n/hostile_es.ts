<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完。</source>
        <translation>No se pudo leer el archivo PDF en %1 segundos.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>No se pudo iniciar el lector de PDF: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Abriendo la etiqueta… %1%</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>«%1» ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>替换原文件会丢失元素</source>
        <translation>Reemplazar el archivo original elimina elementos</translation>
    </message>
    <message>
        <source>“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。</source>
        <translation>«%1» contiene %2 elementos que no se pudieron abrir. Si lo reemplaza por esta etiqueta, solo se conservan los %3 elementos abiertos; los otros %2 se eliminan del archivo.</translation>
    </message>
    <message>
        <source>另存为新文件</source>
        <translation>Guardar como archivo nuevo</translation>
    </message>
    <message>
        <source>替换并删除%1个元素</source>
        <translation>Reemplazar y eliminar %1 elementos</translation>
    </message>
    <message>
        <source>正在保存标签… %1%</source>
        <translation>Guardando la etiqueta… %1%</translation>
    </message>
    <message>
        <source>以下文件未能打开：</source>
        <translation>No se pudieron abrir estos archivos:</translation>
    </message>
    <message>
        <source>还有%1个文件未能打开。</source>
        <translation>Otros archivos que no se pudieron abrir: %1</translation>
    </message>
    <message>
        <source>另有%1个文件未打开：一次要打开的文件太多。</source>
        <translation>Archivos no abiertos porque se pidieron demasiados a la vez: %1</translation>
    </message>
    <message>
        <source>%1无法读取：文件已损坏。损坏的文件已保留为“%2”，列表从空开始。</source>
        <translation>No se pudo leer %1: su archivo estaba dañado. El archivo dañado se guardó como «%2» y la lista empieza vacía.</translation>
    </message>
    <message>
        <source>数据文件列表</source>
        <translation>la lista de archivos de datos</translation>
    </message>
    <message>
        <source>联系人列表</source>
        <translation>la lista de contactos</translation>
    </message>
    <message>
        <source>多排标签设置</source>
        <translation>los ajustes de etiquetas en varias filas</translation>
    </message>
    <message>
        <source>一个保存的列表</source>
        <translation>una lista guardada</translation>
    </message>
    <message>
        <source>PDF读取程序在读完文件之前被终止了。请再试一次。</source>
        <translation>El lector de PDF se detuvo antes de terminar de leer el archivo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>标签文件的元素嵌套太深（超过%1层）</source>
        <translation>el archivo de etiqueta está anidado a demasiada profundidad (más de %1 niveles)</translation>
    </message>
    <message>
        <source>标签文件中有元素的属性太多（超过%1个）</source>
        <translation>un elemento del archivo de etiqueta tiene demasiados atributos (más de %1)</translation>
    </message>
</context>
</TS>
