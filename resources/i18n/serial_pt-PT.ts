<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Serial Port Connected</source>
        <translation>Porta série ligada</translation>
    </message>
    <message>
        <source>Serial Port Disconnected</source>
        <translation>Porta série desligada</translation>
    </message>
    <message>
        <source>Serial Port %@ was connected to your Mac.</source>
        <translation>A porta série %@ foi ligada a este computador.</translation>
    </message>
    <message>
        <source>Serial Port %@ was disconnected from your Mac.</source>
        <translation>A porta série %@ foi desligada deste computador.</translation>
    </message>
</context>
</TS>
