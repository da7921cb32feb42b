<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>最近使用</source>
        <translation>Recently used</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>文件大小不能大于10MB</source>
        <translation>The file may not be larger than 10 MB</translation>
    </message>
    <message>
        <source>选择要导入的表和行</source>
        <translation>Choose the sheet and rows to import</translation>
    </message>
    <message>
        <source>使用第一行作为列抬头</source>
        <translation>Use the first row as column titles</translation>
    </message>
</context>
</TS>
