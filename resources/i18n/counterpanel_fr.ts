<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>页数</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>起始数</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>打印前导零</source>
        <translation>Imprimer les zéros de tête</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Chiffres</translation>
    </message>
</context>
</TS>
