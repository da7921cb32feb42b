<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择裁剪区域</source>
        <translation>Sélectionnez la zone à rogner</translation>
    </message>
</context>
</TS>
