<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法恢复标签</source>
        <translation>The label could not be restored</translation>
    </message>
    <message>
        <source>Tabrino 意外退出时保存的标签副本已损坏，无法打开。您自己的标签文件没有改动。</source>
        <translation>The copy of your label kept when Tabrino closed unexpectedly is damaged and cannot be opened. Your own label file has not been changed.</translation>
    </message>
</context>
</TS>
