<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>没有可导出的页面</source>
        <translation>No page of the label could be drawn for the export.</translation>
    </message>
    <message>
        <source>文件无法写入</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>页面图片无法读取</source>
        <translation>A page picture could not be read.</translation>
    </message>
</context>
</TS>
