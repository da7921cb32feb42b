<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>通讯录</source>
        <translation>Agendă</translation>
    </message>
    <message>
        <source>管理联系人</source>
        <translation>Gestionați contactele</translation>
    </message>
    <message numerus="yes">
        <source>共%n个</source>
        <translation>
            <numerusform>total %n contact</numerusform>
            <numerusform>total %n contacte</numerusform>
            <numerusform>total %n de contacte</numerusform>
        </translation>
    </message>
    <message>
        <source>新建列表</source>
        <translation>Listă nouă</translation>
    </message>
    <message>
        <source>列表中没有任何联系人。
使用“管理联系人”功能为此列表
添加或导入联系人。</source>
        <translation>Nu există contacte în această listă.
Folosiți „Gestionați contactele” pentru a adăuga sau importa contacte în această listă.</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Căutare</translation>
    </message>
</context>
</TS>
