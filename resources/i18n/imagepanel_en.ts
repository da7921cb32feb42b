<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>浏览</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>屏幕抓取</source>
        <translation>Screen Capture</translation>
    </message>
    <message>
        <source>隐藏当前屏幕截图</source>
        <translation>Hide and Capture</translation>
    </message>
    <message>
        <source>图片效果</source>
        <translation>Image Effect</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>图片文件太大</source>
        <translation>The picture file is too large.</translation>
    </message>
    <message>
        <source>图片尺寸太大</source>
        <translation>The picture is too large to open.</translation>
    </message>
</context>
</TS>
