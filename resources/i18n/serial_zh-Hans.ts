<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Serial Port Connected</source>
        <translation>串口已连接</translation>
    </message>
    <message>
        <source>Serial Port Disconnected</source>
        <translation>串口已断开</translation>
    </message>
    <message>
        <source>Serial Port %@ was connected to your Mac.</source>
        <translation>串口 %@ 已连接到这台电脑。</translation>
    </message>
    <message>
        <source>Serial Port %@ was disconnected from your Mac.</source>
        <translation>串口 %@ 已从这台电脑断开。</translation>
    </message>
</context>
</TS>
