<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Google 通讯录</source>
        <translation>Google 通讯录</translation>
    </message>
    <message>
        <source>未设置 Google 登录</source>
        <translation>未设置 Google 登录</translation>
    </message>
    <message>
        <source>登录已完成，可以关闭此页面。</source>
        <translation>登录已完成，可以关闭此页面。</translation>
    </message>
</context>
</TS>
