<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Google 通讯录</source>
        <translation>Contacte Google</translation>
    </message>
    <message>
        <source>未设置 Google 登录</source>
        <translation>Conectarea cu Google nu este configurată</translation>
    </message>
    <message>
        <source>登录已完成，可以关闭此页面。</source>
        <translation>Conectare reușită. Puteți închide această pagină.</translation>
    </message>
</context>
</TS>
