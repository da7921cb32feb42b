<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>模板</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>欢迎使用 Tabrino</source>
        <translation>Welcome to Tabrino</translation>
    </message>
    <message>
        <source>最近使用项</source>
        <translation>Recently used</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Could not open</translation>
    </message>
    <message>
        <source>文件已经损坏</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>文件已经被删除或者移动到其他文件夹</source>
        <translation>The file was deleted or moved to another folder.</translation>
    </message>
    <message>
        <source>该功能不提供给557使用</source>
        <translation>This feature is not available for the 557.</translation>
    </message>
</context>
</TS>
