<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Google 通讯录</source>
        <translation>Contacts Google</translation>
    </message>
    <message>
        <source>未设置 Google 登录</source>
        <translation>La connexion Google n’est pas configurée</translation>
    </message>
    <message>
        <source>登录已完成，可以关闭此页面。</source>
        <translation>Connexion réussie. Vous pouvez fermer cette page.</translation>
    </message>
</context>
</TS>
