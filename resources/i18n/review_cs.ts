<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>个标签#one</source>
        <translation>štítek</translation>
    </message>
    <message>
        <source>个标签#few</source>
        <translation>štítky</translation>
    </message>
    <message>
        <source>个标签#many</source>
        <translation>štítků</translation>
    </message>
</context>
</TS>
