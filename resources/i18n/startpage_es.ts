<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>模板</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>欢迎使用 Tabrino</source>
        <translation>Bienvenido a Tabrino</translation>
    </message>
    <message>
        <source>最近使用项</source>
        <translation>Usados recientemente</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Administrar</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>文件已经损坏</source>
        <translation>El archivo está dañado.</translation>
    </message>
    <message>
        <source>文件已经被删除或者移动到其他文件夹</source>
        <translation>El archivo se eliminó o se movió a otra carpeta.</translation>
    </message>
    <message>
        <source>该功能不提供给557使用</source>
        <translation>Esta función no está disponible para el modelo 557.</translation>
    </message>
</context>
</TS>
