<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法恢复标签</source>
        <translation>Não foi possível recuperar a etiqueta</translation>
    </message>
    <message>
        <source>Tabrino 意外退出时保存的标签副本已损坏，无法打开。您自己的标签文件没有改动。</source>
        <translation>A cópia da etiqueta guardada quando o Tabrino fechou inesperadamente está danificada e não pode ser aberta. O seu próprio ficheiro de etiqueta não foi alterado.</translation>
    </message>
</context>
</TS>
