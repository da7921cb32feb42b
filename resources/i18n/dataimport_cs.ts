<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>最近使用</source>
        <translation>Nedávno použité</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>文件大小不能大于10MB</source>
        <translation>Soubor nesmí být větší než 10 MB</translation>
    </message>
    <message>
        <source>选择要导入的表和行</source>
        <translation>Vyberte list a řádky k importu</translation>
    </message>
    <message>
        <source>使用第一行作为列抬头</source>
        <translation>Použít první řádek jako názvy sloupců</translation>
    </message>
</context>
</TS>
