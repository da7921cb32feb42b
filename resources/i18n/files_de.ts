<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>无法生成图片。</source>
        <translation>Das Bild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>PDF文件太大（%1 MB），最多可打开%2 MB。</source>
        <translation>Die PDF-Datei ist zu groß (%1 MB); es können Dateien bis %2 MB geöffnet werden.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>正在读取PDF文件… %1%</source>
        <translation>PDF-Datei wird gelesen … %1 %</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>所有支持的文件</source>
        <translation>Alle unterstützten Dateien</translation>
    </message>
</context>
</TS>
