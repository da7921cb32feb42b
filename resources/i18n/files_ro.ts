<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Nu s-a putut salva „%1”: %2</translation>
    </message>
    <message>
        <source>无法生成图片。</source>
        <translation>Imaginea nu a putut fi creată.</translation>
    </message>
    <message>
        <source>PDF文件太大（%1 MB），最多可打开%2 MB。</source>
        <translation>Fișierul PDF este prea mare (%1 MB); se pot deschide fișiere de până la %2 MB.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Fișierul nu poate fi citit: %1</translation>
    </message>
    <message>
        <source>正在读取PDF文件… %1%</source>
        <translation>Se citește fișierul PDF… %1%</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Alegeți fișierul</translation>
    </message>
    <message>
        <source>所有支持的文件</source>
        <translation>Toate fișierele acceptate</translation>
    </message>
</context>
</TS>
