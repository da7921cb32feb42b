<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Could not save “%1”: %2</translation>
    </message>
    <message>
        <source>无法生成图片。</source>
        <translation>The picture could not be made.</translation>
    </message>
    <message>
        <source>PDF文件太大（%1 MB），最多可打开%2 MB。</source>
        <translation>The PDF file is too large (%1 MB); files up to %2 MB can be opened.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>正在读取PDF文件… %1%</source>
        <translation>Reading the PDF file… %1%</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>所有支持的文件</source>
        <translation>All supported files</translation>
    </message>
</context>
</TS>
