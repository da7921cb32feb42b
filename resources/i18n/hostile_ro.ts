<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完，文件可能已损坏。</source>
        <translation>Fișierul PDF nu a putut fi citit în %1 secunde; este posibil să fie deteriorat.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Cititorul PDF nu a putut fi pornit: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Se deschide eticheta… %1%</translation>
    </message>
</context>
</TS>
