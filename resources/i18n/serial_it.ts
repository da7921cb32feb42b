<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Serial Port Connected</source>
        <translation>Porta seriale connessa</translation>
    </message>
    <message>
        <source>Serial Port Disconnected</source>
        <translation>Porta seriale disconnessa</translation>
    </message>
    <message>
        <source>Serial Port %@ was connected to your Mac.</source>
        <translation>La porta seriale %@ è stata collegata a questo computer.</translation>
    </message>
    <message>
        <source>Serial Port %@ was disconnected from your Mac.</source>
        <translation>La porta seriale %@ è stata scollegata da questo computer.</translation>
    </message>
</context>
</TS>
