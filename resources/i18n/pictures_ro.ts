<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>收藏夹</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>Clipart</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Săgeți</translation>
    </message>
    <message>
        <source>商务</source>
        <translation>Afaceri</translation>
    </message>
    <message>
        <source>电气符号</source>
        <translation>Simboluri electrice</translation>
    </message>
    <message>
        <source>邮寄和货运</source>
        <translation>Poștă și transport</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>应急和预警</source>
        <translation>Urgență și avertizare</translation>
    </message>
    <message>
        <source>天气和季节</source>
        <translation>Vreme și anotimpuri</translation>
    </message>
    <message>
        <source>后台返回</source>
        <translation>De pe server</translation>
    </message>
</context>
</TS>
