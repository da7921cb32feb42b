<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>我的联系人</source>
        <translation>I miei contatti</translation>
    </message>
    <message>
        <source>联系人未能保存</source>
        <translation>Impossibile salvare i contatti.</translation>
    </message>
</context>
</TS>
