<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>收藏夹</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>Clipart</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Frecce</translation>
    </message>
    <message>
        <source>商务</source>
        <translation>Ufficio</translation>
    </message>
    <message>
        <source>电气符号</source>
        <translation>Simboli elettrici</translation>
    </message>
    <message>
        <source>邮寄和货运</source>
        <translation>Posta e spedizioni</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>应急和预警</source>
        <translation>Emergenza e avvertenza</translation>
    </message>
    <message>
        <source>天气和季节</source>
        <translation>Meteo e stagioni</translation>
    </message>
    <message>
        <source>后台返回</source>
        <translation>Dal server</translation>
    </message>
</context>
</TS>
