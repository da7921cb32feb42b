<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件受密码保护，无法打开。</source>
        <translation>Este archivo PDF está protegido con contraseña y no se puede abrir.</translation>
    </message>
    <message>
        <source>文件已损坏，无法打开，请导入PDF文件。</source>
        <translation>El archivo está dañado y no se puede abrir. Importe un archivo PDF.</translation>
    </message>
    <message>
        <source>PDF文件有%1页，最多可打开%2页。</source>
        <translation>El archivo PDF tiene %1 páginas; se pueden abrir como máximo %2.</translation>
    </message>
    <message>
        <source>第%1页</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>文本注释</source>
        <translation>Nota de texto</translation>
    </message>
    <message>
        <source>锚定注释</source>
        <translation>Nota anclada</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>方框</source>
        <translation>Recuadro</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>A mano alzada</translation>
    </message>
</context>
</TS>
