<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Google 通讯录</source>
        <translation>Kontakty Google</translation>
    </message>
    <message>
        <source>未设置 Google 登录</source>
        <translation>Logowanie przez Google nie jest skonfigurowane</translation>
    </message>
    <message>
        <source>登录已完成，可以关闭此页面。</source>
        <translation>Zalogowano. Możesz zamknąć tę stronę.</translation>
    </message>
</context>
</TS>
