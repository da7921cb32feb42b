<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>收藏夹</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>Clip art</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>商务</source>
        <translation>Business</translation>
    </message>
    <message>
        <source>电气符号</source>
        <translation>Electrical symbols</translation>
    </message>
    <message>
        <source>邮寄和货运</source>
        <translation>Mail and freight</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>应急和预警</source>
        <translation>Emergency and warning</translation>
    </message>
    <message>
        <source>天气和季节</source>
        <translation>Weather and seasons</translation>
    </message>
    <message>
        <source>后台返回</source>
        <translation>From the server</translation>
    </message>
</context>
</TS>
