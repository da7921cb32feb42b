<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完，文件可能已损坏。</source>
        <translation>The PDF file could not be read within %1 seconds; it may be damaged.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>The PDF reader could not be started: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Opening the label… %1%</translation>
    </message>
</context>
</TS>
