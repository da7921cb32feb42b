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
    <message>
        <source>标签的高度放不下更多的行</source>
        <translation>The label is not tall enough for more rows</translation>
    </message>
    <message>
        <source>标签的宽度放不下更多的列</source>
        <translation>The label is not wide enough for more columns</translation>
    </message>
    <message>
        <source>标签的大小不允许更大的值</source>
        <translation>The label's size allows no larger value</translation>
    </message>
</context>
</TS>
