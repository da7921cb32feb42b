<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>模板</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>欢迎使用 Tabrino</source>
        <translation>Willkommen bei Tabrino</translation>
    </message>
    <message>
        <source>最近使用项</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>文件已经损坏</source>
        <translation>Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>文件已经被删除或者移动到其他文件夹</source>
        <translation>Die Datei wurde gelöscht oder in einen anderen Ordner verschoben.</translation>
    </message>
    <message>
        <source>该功能不提供给557使用</source>
        <translation>Diese Funktion ist für den 557 nicht verfügbar.</translation>
    </message>
</context>
</TS>
