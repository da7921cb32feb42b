<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Google 通讯录</source>
        <translation>Google Contacts</translation>
    </message>
    <message>
        <source>未设置 Google 登录</source>
        <translation>Google sign-in is not set up</translation>
    </message>
    <message>
        <source>登录已完成，可以关闭此页面。</source>
        <translation>Sign-in complete. You can close this page.</translation>
    </message>
</context>
</TS>
