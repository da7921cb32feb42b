<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>通讯录</source>
        <translation>Address Book</translation>
    </message>
    <message>
        <source>管理联系人</source>
        <translation>Manage Contacts</translation>
    </message>
    <message numerus="yes">
        <source>共%n个</source>
        <translation>
            <numerusform>total %n contact</numerusform>
            <numerusform>total %n contacts</numerusform>
        </translation>
    </message>
    <message>
        <source>新建列表</source>
        <translation>New List</translation>
    </message>
    <message>
        <source>列表中没有任何联系人。
使用“管理联系人”功能为此列表
添加或导入联系人。</source>
        <translation>There are no contacts in this list.
Use “Manage Contacts” to add or import contacts for this list.</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
</context>
</TS>
