<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Google 通讯录</source>
        <translation>Контакты Google</translation>
    </message>
    <message>
        <source>未设置 Google 登录</source>
        <translation>Вход через Google не настроен</translation>
    </message>
    <message>
        <source>登录已完成，可以关闭此页面。</source>
        <translation>Вход выполнен. Эту страницу можно закрыть.</translation>
    </message>
</context>
</TS>
