<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>边框大小</source>
        <translation>Border size</translation>
    </message>
    <message>
        <source>自动适配标签边缘</source>
        <translation>Fit to label edges</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Label</translation>
    </message>
</context>
</TS>
