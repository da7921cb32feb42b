<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>模板</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>欢迎使用 Tabrino</source>
        <translation>Bienvenue dans Tabrino</translation>
    </message>
    <message>
        <source>最近使用项</source>
        <translation>Utilisés récemment</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Impossible d'ouvrir</translation>
    </message>
    <message>
        <source>文件已经损坏</source>
        <translation>Le fichier est endommagé.</translation>
    </message>
    <message>
        <source>文件已经被删除或者移动到其他文件夹</source>
        <translation>Le fichier a été supprimé ou déplacé dans un autre dossier.</translation>
    </message>
    <message>
        <source>该功能不提供给557使用</source>
        <translation>Cette fonction n'est pas disponible pour le modèle 557.</translation>
    </message>
</context>
</TS>
