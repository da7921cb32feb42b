<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>设置该程序语言，更改后，需要重启该应用程序</source>
        <translation>Imposta la lingua del programma. Dopo una modifica è necessario riavviare il programma.</translation>
    </message>
    <message>
        <source>新的语言将在重新启动该应用程序后生效。</source>
        <translation>La nuova lingua sarà applicata al riavvio del programma.</translation>
    </message>
    <message>
        <source>Tabrino 版权所有，保留所有权利。</source>
        <translation>Copyright © Tabrino. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>新的语言在重新启动后生效。“确定”立即重新启动 Tabrino，“取消”则在下次启动时生效。</source>
        <translation>La nuova lingua si applica dopo un riavvio. OK riavvia Tabrino ora; Annulla mantiene la lingua attuale fino al prossimo avvio.</translation>
    </message>
</context>
</TS>
