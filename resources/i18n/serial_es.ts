<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Serial Port Connected</source>
        <translation>Puerto serie conectado</translation>
    </message>
    <message>
        <source>Serial Port Disconnected</source>
        <translation>Puerto serie desconectado</translation>
    </message>
    <message>
        <source>Serial Port %@ was connected to your Mac.</source>
        <translation>El puerto serie %@ se conectó a este equipo.</translation>
    </message>
    <message>
        <source>Serial Port %@ was disconnected from your Mac.</source>
        <translation>El puerto serie %@ se desconectó de este equipo.</translation>
    </message>
</context>
</TS>
