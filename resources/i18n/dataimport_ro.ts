<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>最近使用</source>
        <translation>Utilizate recent</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Răsfoiește...</translation>
    </message>
    <message>
        <source>文件大小不能大于10MB</source>
        <translation>Fișierul nu poate depăși 10 MB</translation>
    </message>
    <message>
        <source>选择要导入的表和行</source>
        <translation>Alegeți foaia și rândurile de importat</translation>
    </message>
    <message>
        <source>使用第一行作为列抬头</source>
        <translation>Folosește primul rând ca titluri de coloană</translation>
    </message>
</context>
</TS>
