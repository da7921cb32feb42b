<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法恢复标签</source>
        <translation>Eticheta nu a putut fi recuperată</translation>
    </message>
    <message>
        <source>Tabrino 意外退出时保存的标签副本已损坏，无法打开。您自己的标签文件没有改动。</source>
        <translation>Copia etichetei păstrată când Tabrino s-a închis neașteptat este deteriorată și nu poate fi deschisă. Fișierul propriu al etichetei nu a fost modificat.</translation>
    </message>
</context>
</TS>
