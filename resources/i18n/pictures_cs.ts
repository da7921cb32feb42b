<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>收藏夹</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>Klipart</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Šipky</translation>
    </message>
    <message>
        <source>商务</source>
        <translation>Obchod</translation>
    </message>
    <message>
        <source>电气符号</source>
        <translation>Elektrické značky</translation>
    </message>
    <message>
        <source>邮寄和货运</source>
        <translation>Pošta a přeprava</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>应急和预警</source>
        <translation>Nouzové a výstražné</translation>
    </message>
    <message>
        <source>天气和季节</source>
        <translation>Počasí a roční období</translation>
    </message>
    <message>
        <source>后台返回</source>
        <translation>Ze serveru</translation>
    </message>
</context>
</TS>
