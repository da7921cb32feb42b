<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>通讯录</source>
        <translation>Адресная книга</translation>
    </message>
    <message>
        <source>管理联系人</source>
        <translation>Управление контактами</translation>
    </message>
    <message numerus="yes">
        <source>共%n个</source>
        <translation>
            <numerusform>всего: %n шт.</numerusform>
            <numerusform>всего: %n шт.</numerusform>
            <numerusform>всего: %n шт.</numerusform>
        </translation>
    </message>
    <message>
        <source>新建列表</source>
        <translation>Новый список</translation>
    </message>
    <message>
        <source>列表中没有任何联系人。
使用“管理联系人”功能为此列表
添加或导入联系人。</source>
        <translation>В этом списке нет контактов.
Добавьте или импортируйте контакты с помощью «Управление контактами».</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Поиск</translation>
    </message>
</context>
</TS>
