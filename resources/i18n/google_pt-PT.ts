<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Google 通讯录</source>
        <translation>Contactos Google</translation>
    </message>
    <message>
        <source>未设置 Google 登录</source>
        <translation>O início de sessão Google não está configurado</translation>
    </message>
    <message>
        <source>登录已完成，可以关闭此页面。</source>
        <translation>Sessão iniciada. Pode fechar esta página.</translation>
    </message>
</context>
</TS>
