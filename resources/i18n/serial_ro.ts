<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Serial Port Connected</source>
        <translation>Port serial conectat</translation>
    </message>
    <message>
        <source>Serial Port Disconnected</source>
        <translation>Port serial deconectat</translation>
    </message>
    <message>
        <source>Serial Port %@ was connected to your Mac.</source>
        <translation>Portul serial %@ a fost conectat la acest computer.</translation>
    </message>
    <message>
        <source>Serial Port %@ was disconnected from your Mac.</source>
        <translation>Portul serial %@ a fost deconectat de la acest computer.</translation>
    </message>
</context>
</TS>
