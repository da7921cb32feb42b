<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完。</source>
        <translation>Le fichier PDF n’a pas pu être lu en %1 secondes.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Le lecteur PDF n’a pas pu être démarré : %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Ouverture de l’étiquette… %1%</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>« %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>替换原文件会丢失元素</source>
        <translation>Remplacer le fichier d’origine supprime des éléments</translation>
    </message>
    <message>
        <source>“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。</source>
        <translation>« %1 » contient %2 éléments qui n’ont pas pu être ouverts. Le remplacer par cette étiquette ne garde que les %3 éléments ouverts ; les %2 autres sont supprimés du fichier.</translation>
    </message>
    <message>
        <source>另存为新文件</source>
        <translation>Enregistrer dans un nouveau fichier</translation>
    </message>
    <message>
        <source>替换并删除%1个元素</source>
        <translation>Remplacer et supprimer %1 éléments</translation>
    </message>
    <message>
        <source>正在保存标签… %1%</source>
        <translation>Enregistrement de l’étiquette… %1%</translation>
    </message>
    <message>
        <source>以下文件未能打开：</source>
        <translation>Ces fichiers n’ont pas pu être ouverts :</translation>
    </message>
    <message>
        <source>还有%1个文件未能打开。</source>
        <translation>Autres fichiers qui n’ont pas pu être ouverts : %1</translation>
    </message>
    <message>
        <source>另有%1个文件未打开：一次要打开的文件太多。</source>
        <translation>Fichiers non ouverts, car trop de fichiers ont été demandés à la fois : %1</translation>
    </message>
    <message>
        <source>%1无法读取：文件已损坏。损坏的文件已保留为“%2”，列表从空开始。</source>
        <translation>Lecture impossible : %1. Son fichier était endommagé. Le fichier endommagé a été conservé sous « %2 » et la liste repart vide.</translation>
    </message>
    <message>
        <source>数据文件列表</source>
        <translation>la liste des fichiers de données</translation>
    </message>
    <message>
        <source>联系人列表</source>
        <translation>la liste des contacts</translation>
    </message>
    <message>
        <source>多排标签设置</source>
        <translation>les réglages des étiquettes sur plusieurs rangées</translation>
    </message>
    <message>
        <source>一个保存的列表</source>
        <translation>une liste enregistrée</translation>
    </message>
    <message>
        <source>PDF读取程序在读完文件之前被终止了。请再试一次。</source>
        <translation>Le lecteur PDF a été arrêté avant d’avoir lu le fichier. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>标签文件的元素嵌套太深（超过%1层）</source>
        <translation>le fichier d’étiquette est imbriqué trop profondément (plus de %1 niveaux)</translation>
    </message>
    <message>
        <source>标签文件中有元素的属性太多（超过%1个）</source>
        <translation>un élément du fichier d’étiquette a trop d’attributs (plus de %1)</translation>
    </message>
</context>
</TS>
