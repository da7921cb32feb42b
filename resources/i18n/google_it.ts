<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Google 通讯录</source>
        <translation>Contatti Google</translation>
    </message>
    <message>
        <source>未设置 Google 登录</source>
        <translation>L’accesso con Google non è configurato</translation>
    </message>
    <message>
        <source>登录已完成，可以关闭此页面。</source>
        <translation>Accesso completato. Puoi chiudere questa pagina.</translation>
    </message>
</context>
</TS>
