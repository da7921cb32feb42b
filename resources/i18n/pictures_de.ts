<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>收藏夹</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>ClipArts</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Pfeile</translation>
    </message>
    <message>
        <source>商务</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>电气符号</source>
        <translation>Elektrische Symbole</translation>
    </message>
    <message>
        <source>邮寄和货运</source>
        <translation>Post und Fracht</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>应急和预警</source>
        <translation>Notfall und Warnung</translation>
    </message>
    <message>
        <source>天气和季节</source>
        <translation>Wetter und Jahreszeiten</translation>
    </message>
    <message>
        <source>后台返回</source>
        <translation>Vom Server</translation>
    </message>
</context>
</TS>
