<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>短日期格式</source>
        <translation>Format scurt de dată</translation>
    </message>
    <message>
        <source>长日期格式</source>
        <translation>Format lung de dată</translation>
    </message>
    <message>
        <source>短时间格式</source>
        <translation>Format scurt de oră</translation>
    </message>
    <message>
        <source>长时间格式</source>
        <translation>Format lung de oră</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>选择今天</source>
        <translation>Alege azi</translation>
    </message>
    <message>
        <source>添加前缀</source>
        <translation>Adaugă prefix</translation>
    </message>
    <message>
        <source>添加后缀</source>
        <translation>Adaugă sufix</translation>
    </message>
    <message>
        <source>自定义日期时间格式</source>
        <translation>Format personalizat de dată/oră</translation>
    </message>
    <message>
        <source>无法识别此日期时间格式</source>
        <translation>Acest format de dată/oră nu poate fi folosit</translation>
    </message>
    <message>
        <source>选择日期</source>
        <translation>Alege o dată</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>Anul anterior</translation>
    </message>
    <message>
        <source>上一月</source>
        <translation>Luna anterioară</translation>
    </message>
    <message>
        <source>下一月</source>
        <translation>Luna următoare</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>Anul următor</translation>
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
        <translation>Mi</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Jo</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sâ</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>小时列</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>分钟列</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒列</source>
        <translation>Secunde</translation>
    </message>
    <message>
        <source>显示日期</source>
        <translation>Afișează data</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>Afișează ora</translation>
    </message>
    <message>
        <source>修改日期时间</source>
        <translation>Setează data și ora</translation>
    </message>
</context>
</TS>
