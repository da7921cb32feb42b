<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>边框大小</source>
        <translation>Taille du cadre</translation>
    </message>
    <message>
        <source>自动适配标签边缘</source>
        <translation>Ajuster aux bords</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>标签的高度放不下更多的行</source>
        <translation>L'étiquette n'est pas assez haute pour plus de lignes</translation>
    </message>
    <message>
        <source>标签的宽度放不下更多的列</source>
        <translation>L'étiquette n'est pas assez large pour plus de colonnes</translation>
    </message>
    <message>
        <source>标签的大小不允许更大的值</source>
        <translation>La taille de l'étiquette ne permet pas de valeur plus grande</translation>
    </message>
</context>
</TS>
