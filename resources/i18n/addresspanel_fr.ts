<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>通讯录</source>
        <translation>Carnet d’adresses</translation>
    </message>
    <message>
        <source>管理联系人</source>
        <translation>Gérer les contacts</translation>
    </message>
    <message numerus="yes">
        <source>共%n个</source>
        <translation>
            <numerusform>total %n contact</numerusform>
            <numerusform>total %n contacts</numerusform>
        </translation>
    </message>
    <message>
        <source>新建列表</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>列表中没有任何联系人。
使用“管理联系人”功能为此列表
添加或导入联系人。</source>
        <translation>Cette liste ne contient aucun contact.
Utilisez « Gérer les contacts » pour ajouter ou importer des contacts dans cette liste.</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Rechercher</translation>
    </message>
</context>
</TS>
