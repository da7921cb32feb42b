<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Serial Port Connected</source>
        <translation>Port szeregowy podłączony</translation>
    </message>
    <message>
        <source>Serial Port Disconnected</source>
        <translation>Port szeregowy odłączony</translation>
    </message>
    <message>
        <source>Serial Port %@ was connected to your Mac.</source>
        <translation>Port szeregowy %@ został podłączony do tego komputera.</translation>
    </message>
    <message>
        <source>Serial Port %@ was disconnected from your Mac.</source>
        <translation>Port szeregowy %@ został odłączony od tego komputera.</translation>
    </message>
</context>
</TS>
