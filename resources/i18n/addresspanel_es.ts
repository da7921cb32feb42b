<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>通讯录</source>
        <translation>Libreta de direcciones</translation>
    </message>
    <message>
        <source>管理联系人</source>
        <translation>Gestionar contactos</translation>
    </message>
    <message numerus="yes">
        <source>共%n个</source>
        <translation>
            <numerusform>total %n contacto</numerusform>
            <numerusform>total %n contactos</numerusform>
        </translation>
    </message>
    <message>
        <source>新建列表</source>
        <translation>Nueva lista</translation>
    </message>
    <message>
        <source>列表中没有任何联系人。
使用“管理联系人”功能为此列表
添加或导入联系人。</source>
        <translation>No hay contactos en esta lista.
Use «Gestionar contactos» para añadir o importar contactos a esta lista.</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Buscar</translation>
    </message>
</context>
</TS>
