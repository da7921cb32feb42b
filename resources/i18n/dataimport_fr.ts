<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>最近使用</source>
        <translation>Utilisés récemment</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>文件大小不能大于10MB</source>
        <translation>Le fichier ne doit pas dépasser 10 Mo</translation>
    </message>
    <message>
        <source>选择要导入的表和行</source>
        <translation>Choisissez la feuille et les lignes à importer</translation>
    </message>
    <message>
        <source>使用第一行作为列抬头</source>
        <translation>Utiliser la première ligne comme titres de colonne</translation>
    </message>
</context>
</TS>
