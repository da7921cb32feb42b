<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法恢复标签</source>
        <translation>No se pudo recuperar la etiqueta</translation>
    </message>
    <message>
        <source>Tabrino 意外退出时保存的标签副本已损坏，无法打开。您自己的标签文件没有改动。</source>
        <translation>La copia de su etiqueta guardada cuando Tabrino se cerró inesperadamente está dañada y no se puede abrir. Su propio archivo de etiqueta no se ha modificado.</translation>
    </message>
</context>
</TS>
