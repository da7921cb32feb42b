<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Serial Port Connected</source>
        <translation>Serieller Anschluss verbunden</translation>
    </message>
    <message>
        <source>Serial Port Disconnected</source>
        <translation>Serieller Anschluss getrennt</translation>
    </message>
    <message>
        <source>Serial Port %@ was connected to your Mac.</source>
        <translation>Der serielle Anschluss %@ wurde mit diesem Computer verbunden.</translation>
    </message>
    <message>
        <source>Serial Port %@ was disconnected from your Mac.</source>
        <translation>Der serielle Anschluss %@ wurde von diesem Computer getrennt.</translation>
    </message>
</context>
</TS>
