<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>收藏夹</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>Cliparts</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>商务</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>电气符号</source>
        <translation>Symboles électriques</translation>
    </message>
    <message>
        <source>邮寄和货运</source>
        <translation>Courrier et fret</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>应急和预警</source>
        <translation>Urgence et avertissement</translation>
    </message>
    <message>
        <source>天气和季节</source>
        <translation>Météo et saisons</translation>
    </message>
    <message>
        <source>后台返回</source>
        <translation>Depuis le serveur</translation>
    </message>
</context>
</TS>
