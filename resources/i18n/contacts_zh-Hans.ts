<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>我的联系人</source>
        <translation>我的联系人</translation>
    </message>
    <message>
        <source>联系人未能保存</source>
        <translation>联系人未能保存</translation>
    </message>
</context>
</TS>
