<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>暂无数据</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>视频名称</source>
        <translation>Nom de la vidéo</translation>
    </message>
    <message>
        <source>云服务</source>
        <translation>Service cloud</translation>
    </message>
    <message>
        <source>请输入云服务账号的密码</source>
        <translation>Saisissez le mot de passe du compte du service cloud</translation>
    </message>
</context>
</TS>
