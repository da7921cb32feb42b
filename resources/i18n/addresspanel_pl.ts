<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>通讯录</source>
        <translation>Książka adresowa</translation>
    </message>
    <message>
        <source>管理联系人</source>
        <translation>Zarządzaj kontaktami</translation>
    </message>
    <message numerus="yes">
        <source>共%n个</source>
        <translation>
            <numerusform>łącznie: %n szt.</numerusform>
            <numerusform>łącznie: %n szt.</numerusform>
            <numerusform>łącznie: %n szt.</numerusform>
        </translation>
    </message>
    <message>
        <source>新建列表</source>
        <translation>Nowa lista</translation>
    </message>
    <message>
        <source>列表中没有任何联系人。
使用“管理联系人”功能为此列表
添加或导入联系人。</source>
        <translation>Na tej liście nie ma kontaktów.
Użyj „Zarządzaj kontaktami”, aby dodać lub zaimportować kontakty do tej listy.</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Szukaj</translation>
    </message>
</context>
</TS>
