<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>检测到新的打印机程序，是否立即更新？</source>
        <translation>Je k dispozici nový firmware tiskárny. Aktualizovat nyní?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>更新中...</source>
        <translation>Probíhá aktualizace...</translation>
    </message>
    <message>
        <source>更新过程中:</source>
        <translation>Během aktualizace:</translation>
    </message>
    <message>
        <source>请勿断开与打印机的连接</source>
        <translation>Neodpojujte tiskárnu</translation>
    </message>
    <message>
        <source>请勿断开打印机的电源</source>
        <translation>Nevypínejte tiskárnu</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Aktualizace dokončena</translation>
    </message>
    <message>
        <source>重新更新</source>
        <translation>Aktualizovat znovu</translation>
    </message>
    <message>
        <source>联系管理员</source>
        <translation>Kontaktujte správce</translation>
    </message>
    <message>
        <source>当前打印机程序已是最新版本</source>
        <translation>Firmware tiskárny je aktuální</translation>
    </message>
    <message>
        <source>更新失败,请勿开盖</source>
        <translation>Aktualizace selhala. Neotevírejte kryt.</translation>
    </message>
    <message>
        <source>更新失败,缺纸</source>
        <translation>Aktualizace selhala. Došel papír.</translation>
    </message>
    <message>
        <source>更新失败，请重启打印机</source>
        <translation>Aktualizace selhala. Restartujte tiskárnu.</translation>
    </message>
    <message>
        <source>请重新插拔电源线并重启打印机</source>
        <translation>Odpojte napájecí kabel, znovu jej připojte a restartujte tiskárnu.</translation>
    </message>
    <message>
        <source>固件升级需要连接打印机</source>
        <translation>Není připojena žádná tiskárna. Připojte tiskárnu, abyste aktualizovali její firmware.</translation>
    </message>
</context>
</TS>
