<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>个标签#one</source>
        <translation>枚のラベル</translation>
    </message>
    <message>
        <source>个标签#few</source>
        <translation>枚のラベル</translation>
    </message>
    <message>
        <source>个标签#many</source>
        <translation>枚のラベル</translation>
    </message>
</context>
</TS>
