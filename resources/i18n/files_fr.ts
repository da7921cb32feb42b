<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Impossible d'enregistrer « %1 » : %2</translation>
    </message>
    <message>
        <source>无法生成图片。</source>
        <translation>Impossible de créer l'image.</translation>
    </message>
    <message>
        <source>PDF文件太大（%1 MB），最多可打开%2 MB。</source>
        <translation>Le fichier PDF est trop volumineux (%1 Mo) ; les fichiers jusqu'à %2 Mo peuvent être ouverts.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>正在读取PDF文件… %1%</source>
        <translation>Lecture du fichier PDF… %1%</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>所有支持的文件</source>
        <translation>Tous les fichiers pris en charge</translation>
    </message>
</context>
</TS>
