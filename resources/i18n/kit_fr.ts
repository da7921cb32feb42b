<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>首页</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>conseillé</translation>
    </message>
    <message>
        <source>请输入搜索关键字</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>机器识别耗材异常，可到模板进行选择适合耗材</source>
        <translation>L'imprimante n'a pas pu identifier le rouleau chargé. Choisissez une étiquette correspondante dans les modèles.</translation>
    </message>
    <message>
        <source>图片大于3M</source>
        <translation>L'image dépasse 3 Mo</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>行高</source>
        <translation>Hauteur de ligne</translation>
    </message>
    <message>
        <source>列宽</source>
        <translation>Largeur de colonne</translation>
    </message>
    <message>
        <source>请描述你的问题，我们会尽快处理并回复（必
填）</source>
        <translation>Décrivez votre problème ; nous l'examinerons et vous répondrons rapidement (obligatoire)</translation>
    </message>
</context>
</TS>
