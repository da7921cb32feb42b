<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>我的联系人</source>
        <translation>My contacts</translation>
    </message>
    <message>
        <source>联系人未能保存</source>
        <translation>The contacts could not be saved.</translation>
    </message>
</context>
</TS>
