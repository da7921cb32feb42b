<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>通讯录</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>管理联系人</source>
        <translation>Kontakte verwalten</translation>
    </message>
    <message numerus="yes">
        <source>共%n个</source>
        <translation>
            <numerusform>insgesamt %n Kontakt</numerusform>
            <numerusform>insgesamt %n Kontakte</numerusform>
        </translation>
    </message>
    <message>
        <source>新建列表</source>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>列表中没有任何联系人。
使用“管理联系人”功能为此列表
添加或导入联系人。</source>
        <translation>Diese Liste enthält keine Kontakte.
Mit „Kontakte verwalten“ können Sie Kontakte hinzufügen oder importieren.</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Suchen</translation>
    </message>
</context>
</TS>
