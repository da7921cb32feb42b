<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>我的联系人</source>
        <translation>Meine Kontakte</translation>
    </message>
    <message>
        <source>联系人未能保存</source>
        <translation>Die Kontakte konnten nicht gespeichert werden.</translation>
    </message>
</context>
</TS>
