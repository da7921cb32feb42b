<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择需要连接的打印机</source>
        <translation>Drucker zum Verbinden wählen</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权</source>
        <translation>Tabrino darf Bluetooth nicht verwenden. Prüfen Sie, ob der Bluetooth-Dienst (BlueZ) läuft und Ihr Benutzer ihn verwenden darf (auf vielen Systemen: Mitglied der Gruppe "bluetooth").</translation>
    </message>
    <message>
        <source>蓝牙没有开启，在设置中打开蓝牙</source>
        <translation>Bluetooth ist ausgeschaltet. Schalten Sie es in den Systemeinstellungen ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>打印机通讯错误，请重启打印机</source>
        <translation>Der Drucker antwortet nicht richtig. Starten Sie den Drucker neu.</translation>
    </message>
    <message>
        <source>烧录失败</source>
        <translation>Die Firmware-Aktualisierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>烧录成功</source>
        <translation>Die Firmware wurde aktualisiert.</translation>
    </message>
    <message>
        <source>打印机重启中...</source>
        <translation>Der Drucker wird neu gestartet...</translation>
    </message>
</context>
</TS>
