<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>边框大小</source>
        <translation>Rozmiar ramki</translation>
    </message>
    <message>
        <source>自动适配标签边缘</source>
        <translation>Dopasuj do krawędzi</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Etykieta</translation>
    </message>
</context>
</TS>
