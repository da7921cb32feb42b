<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>检测到新的打印机程序，是否立即更新？</source>
        <translation>Neue Druckerfirmware verfügbar. Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>更新中...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>更新过程中:</source>
        <translation>Während der Aktualisierung:</translation>
    </message>
    <message>
        <source>请勿断开与打印机的连接</source>
        <translation>Drucker nicht trennen</translation>
    </message>
    <message>
        <source>请勿断开打印机的电源</source>
        <translation>Drucker nicht ausschalten</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Aktualisierung abgeschlossen</translation>
    </message>
    <message>
        <source>重新更新</source>
        <translation>Erneut aktualisieren</translation>
    </message>
    <message>
        <source>联系管理员</source>
        <translation>Administrator kontaktieren</translation>
    </message>
    <message>
        <source>当前打印机程序已是最新版本</source>
        <translation>Die Druckerfirmware ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>更新失败,请勿开盖</source>
        <translation>Aktualisierung fehlgeschlagen. Deckel nicht öffnen.</translation>
    </message>
    <message>
        <source>更新失败,缺纸</source>
        <translation>Aktualisierung fehlgeschlagen. Kein Papier.</translation>
    </message>
    <message>
        <source>更新失败，请重启打印机</source>
        <translation>Aktualisierung fehlgeschlagen. Drucker neu starten.</translation>
    </message>
    <message>
        <source>请重新插拔电源线并重启打印机</source>
        <translation>Netzkabel abziehen, wieder einstecken und den Drucker neu starten.</translation>
    </message>
    <message>
        <source>固件升级需要连接打印机</source>
        <translation>Kein Drucker verbunden. Verbinden Sie den Drucker, um seine Firmware zu aktualisieren.</translation>
    </message>
</context>
</TS>
