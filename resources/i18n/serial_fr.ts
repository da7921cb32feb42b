<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Serial Port Connected</source>
        <translation>Port série connecté</translation>
    </message>
    <message>
        <source>Serial Port Disconnected</source>
        <translation>Port série déconnecté</translation>
    </message>
    <message>
        <source>Serial Port %@ was connected to your Mac.</source>
        <translation>Le port série %@ a été connecté à cet ordinateur.</translation>
    </message>
    <message>
        <source>Serial Port %@ was disconnected from your Mac.</source>
        <translation>Le port série %@ a été déconnecté de cet ordinateur.</translation>
    </message>
</context>
</TS>
