<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>个标签#one</source>
        <translation>etichete</translation>
    </message>
    <message>
        <source>个标签#few</source>
        <translation>etichete</translation>
    </message>
    <message>
        <source>个标签#many</source>
        <translation>etichete</translation>
    </message>
</context>
</TS>
