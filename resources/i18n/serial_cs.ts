<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Serial Port Connected</source>
        <translation>Sériový port připojen</translation>
    </message>
    <message>
        <source>Serial Port Disconnected</source>
        <translation>Sériový port odpojen</translation>
    </message>
    <message>
        <source>Serial Port %@ was connected to your Mac.</source>
        <translation>Sériový port %@ byl připojen k tomuto počítači.</translation>
    </message>
    <message>
        <source>Serial Port %@ was disconnected from your Mac.</source>
        <translation>Sériový port %@ byl odpojen od tohoto počítače.</translation>
    </message>
</context>
</TS>
