<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>短日期格式</source>
        <translation>Kurzes Datumsformat</translation>
    </message>
    <message>
        <source>长日期格式</source>
        <translation>Langes Datumsformat</translation>
    </message>
    <message>
        <source>短时间格式</source>
        <translation>Kurzes Zeitformat</translation>
    </message>
    <message>
        <source>长时间格式</source>
        <translation>Langes Zeitformat</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>选择今天</source>
        <translation>Heute wählen</translation>
    </message>
    <message>
        <source>添加前缀</source>
        <translation>Präfix hinzufügen</translation>
    </message>
    <message>
        <source>添加后缀</source>
        <translation>Suffix hinzufügen</translation>
    </message>
    <message>
        <source>自定义日期时间格式</source>
        <translation>Eigenes Datums-/Zeitformat</translation>
    </message>
    <message>
        <source>无法识别此日期时间格式</source>
        <translation>Dieses Datums-/Zeitformat ist nicht verwendbar</translation>
    </message>
    <message>
        <source>选择日期</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>上一月</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>下一月</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>So</translation>
    </message>
    <message>
        <source>小时列</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>分钟列</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>秒列</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>显示日期</source>
        <translation>Datum anzeigen</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>Uhrzeit anzeigen</translation>
    </message>
    <message>
        <source>修改日期时间</source>
        <translation>Datum und Uhrzeit festlegen</translation>
    </message>
</context>
</TS>
