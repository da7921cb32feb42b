<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>短日期格式</source>
        <translation>Formato data breve</translation>
    </message>
    <message>
        <source>长日期格式</source>
        <translation>Formato data lungo</translation>
    </message>
    <message>
        <source>短时间格式</source>
        <translation>Formato ora breve</translation>
    </message>
    <message>
        <source>长时间格式</source>
        <translation>Formato ora lungo</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>选择今天</source>
        <translation>Scegli oggi</translation>
    </message>
    <message>
        <source>添加前缀</source>
        <translation>Aggiungi prefisso</translation>
    </message>
    <message>
        <source>添加后缀</source>
        <translation>Aggiungi suffisso</translation>
    </message>
    <message>
        <source>自定义日期时间格式</source>
        <translation>Formato data/ora personalizzato</translation>
    </message>
    <message>
        <source>无法识别此日期时间格式</source>
        <translation>Questo formato data/ora non è utilizzabile</translation>
    </message>
    <message>
        <source>选择日期</source>
        <translation>Scegli una data</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>Anno precedente</translation>
    </message>
    <message>
        <source>上一月</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>下一月</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>Anno successivo</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Gi</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Ve</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>小时列</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>分钟列</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>秒列</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>显示日期</source>
        <translation>Mostra data</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>Mostra ora</translation>
    </message>
    <message>
        <source>修改日期时间</source>
        <translation>Imposta data e ora</translation>
    </message>
</context>
</TS>
