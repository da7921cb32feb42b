<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>首页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>New Label</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>recommended</translation>
    </message>
    <message>
        <source>请输入搜索关键字</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>机器识别耗材异常，可到模板进行选择适合耗材</source>
        <translation>The printer could not identify the loaded roll. Choose a matching label in the templates.</translation>
    </message>
    <message>
        <source>图片大于3M</source>
        <translation>The picture is larger than 3 MB</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>行高</source>
        <translation>Row height</translation>
    </message>
    <message>
        <source>列宽</source>
        <translation>Column width</translation>
    </message>
    <message>
        <source>请描述你的问题，我们会尽快处理并回复（必
填）</source>
        <translation>Describe your problem; we will look into it and answer soon (required)</translation>
    </message>
</context>
</TS>
