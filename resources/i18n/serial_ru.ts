<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Serial Port Connected</source>
        <translation>Последовательный порт подключён</translation>
    </message>
    <message>
        <source>Serial Port Disconnected</source>
        <translation>Последовательный порт отключён</translation>
    </message>
    <message>
        <source>Serial Port %@ was connected to your Mac.</source>
        <translation>Последовательный порт %@ подключён к этому компьютеру.</translation>
    </message>
    <message>
        <source>Serial Port %@ was disconnected from your Mac.</source>
        <translation>Последовательный порт %@ отключён от этого компьютера.</translation>
    </message>
</context>
</TS>
