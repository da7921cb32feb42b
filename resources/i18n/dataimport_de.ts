<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>最近使用</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>文件大小不能大于10MB</source>
        <translation>Die Datei darf nicht größer als 10 MB sein</translation>
    </message>
    <message>
        <source>选择要导入的表和行</source>
        <translation>Tabelle und Zeilen zum Importieren wählen</translation>
    </message>
    <message>
        <source>使用第一行作为列抬头</source>
        <translation>Erste Zeile als Spaltentitel verwenden</translation>
    </message>
</context>
</TS>
