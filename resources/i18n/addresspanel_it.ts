<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>通讯录</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <source>管理联系人</source>
        <translation>Gestisci contatti</translation>
    </message>
    <message numerus="yes">
        <source>共%n个</source>
        <translation>
            <numerusform>totale %n contatto</numerusform>
            <numerusform>totale %n contatti</numerusform>
        </translation>
    </message>
    <message>
        <source>新建列表</source>
        <translation>Nuovo elenco</translation>
    </message>
    <message>
        <source>列表中没有任何联系人。
使用“管理联系人”功能为此列表
添加或导入联系人。</source>
        <translation>Non ci sono contatti in questo elenco.
Usa «Gestisci contatti» per aggiungere o importare contatti in questo elenco.</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Cerca</translation>
    </message>
</context>
</TS>
