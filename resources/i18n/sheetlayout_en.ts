<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>纸张大小</source>
        <translation>Paper size</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>模板大小</source>
        <translation>Label size</translation>
    </message>
    <message>
        <source>手动设置</source>
        <translation>Set manually</translation>
    </message>
    <message>
        <source>内容输入不符，请重新输入</source>
        <translation>The values do not fit. Please enter them again.</translation>
    </message>
    <message>
        <source>（高度×行数+垂直间距总和+上下边距总和≯纸张高度）</source>
        <translation>(height × rows + row spacing + top and bottom margins ≤ paper height)</translation>
    </message>
    <message>
        <source>（宽度×列数+水平间距总和+左右边距总和≯纸张宽度）</source>
        <translation>(width × columns + column spacing + left and right margins ≤ paper width)</translation>
    </message>
    <message>
        <source>%1：%2×%3</source>
        <translation>%1: %2 × %3</translation>
    </message>
</context>
</TS>
