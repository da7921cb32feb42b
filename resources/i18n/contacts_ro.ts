<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>我的联系人</source>
        <translation>Contactele mele</translation>
    </message>
    <message>
        <source>联系人未能保存</source>
        <translation>Contactele nu au putut fi salvate.</translation>
    </message>
</context>
</TS>
