<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>最近使用</source>
        <translation>Usati di recente</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>文件大小不能大于10MB</source>
        <translation>Il file non può superare i 10 MB</translation>
    </message>
    <message>
        <source>选择要导入的表和行</source>
        <translation>Scegli il foglio e le righe da importare</translation>
    </message>
    <message>
        <source>使用第一行作为列抬头</source>
        <translation>Usa la prima riga come titoli di colonna</translation>
    </message>
</context>
</TS>
