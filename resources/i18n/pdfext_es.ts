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
</context>
</TS>
