<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>有新版本等待您的更新，是否现在更新</source>
        <translation>È disponibile una nuova versione. Vuoi aggiornare ora?</translation>
    </message>
    <message>
        <source>发送匿名使用统计，帮助改进本程序</source>
        <translation>Invia statistiche di utilizzo anonime per aiutare a migliorare questo programma</translation>
    </message>
</context>
</TS>
