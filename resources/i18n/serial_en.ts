<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Serial Port Connected</source>
        <translation>Serial Port Connected</translation>
    </message>
    <message>
        <source>Serial Port Disconnected</source>
        <translation>Serial Port Disconnected</translation>
    </message>
    <message>
        <source>Serial Port %@ was connected to your Mac.</source>
        <translation>Serial Port %@ was connected to this computer.</translation>
    </message>
    <message>
        <source>Serial Port %@ was disconnected from your Mac.</source>
        <translation>Serial Port %@ was disconnected from this computer.</translation>
    </message>
</context>
</TS>
