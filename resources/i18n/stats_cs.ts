<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>有新版本等待您的更新，是否现在更新</source>
        <translation>Je k dispozici nová verze. Chcete ji nyní aktualizovat?</translation>
    </message>
    <message>
        <source>发送匿名使用统计，帮助改进本程序</source>
        <translation>Odesílat anonymní statistiky používání a pomoci tak zlepšit tento program</translation>
    </message>
</context>
</TS>
