<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>收藏夹</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>Klipart</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Strzałki</translation>
    </message>
    <message>
        <source>商务</source>
        <translation>Biznes</translation>
    </message>
    <message>
        <source>电气符号</source>
        <translation>Symbole elektryczne</translation>
    </message>
    <message>
        <source>邮寄和货运</source>
        <translation>Poczta i przesyłki</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>应急和预警</source>
        <translation>Alarmowe i ostrzegawcze</translation>
    </message>
    <message>
        <source>天气和季节</source>
        <translation>Pogoda i pory roku</translation>
    </message>
    <message>
        <source>后台返回</source>
        <translation>Z serwera</translation>
    </message>
</context>
</TS>
