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
    <message>
        <source>标签的高度放不下更多的行</source>
        <translation>Etykieta jest za niska na więcej wierszy</translation>
    </message>
    <message>
        <source>标签的宽度放不下更多的列</source>
        <translation>Etykieta jest za wąska na więcej kolumn</translation>
    </message>
    <message>
        <source>标签的大小不允许更大的值</source>
        <translation>Rozmiar etykiety nie pozwala na większą wartość</translation>
    </message>
</context>
</TS>
