<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>标签信息</source>
        <translation>ラベル情報</translation>
    </message>
    <message>
        <source>交换标签的宽度和高度</source>
        <translation>ラベルの幅と高さを入れ替える</translation>
    </message>
    <message>
        <source>自动高度</source>
        <translation>高さを自動調整</translation>
    </message>
    <message>
        <source>确认修改</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>横向标签</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>竖向标签</source>
        <translation>縦向き</translation>
    </message>
</context>
</TS>
