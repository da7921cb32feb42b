<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法恢复标签</source>
        <translation>Impossible de récupérer l’étiquette</translation>
    </message>
    <message>
        <source>Tabrino 意外退出时保存的标签副本已损坏，无法打开。您自己的标签文件没有改动。</source>
        <translation>La copie de votre étiquette conservée lors de la fermeture inattendue de Tabrino est endommagée et ne peut pas être ouverte. Votre propre fichier d’étiquette n’a pas été modifié.</translation>
    </message>
</context>
</TS>
