<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt-PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>通讯录</source>
        <translation>Livro de endereços</translation>
    </message>
    <message>
        <source>管理联系人</source>
        <translation>Gerir contactos</translation>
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
        <translation>Nova lista</translation>
    </message>
    <message>
        <source>列表中没有任何联系人。
使用“管理联系人”功能为此列表
添加或导入联系人。</source>
        <translation>Não há contactos nesta lista.
Utilize «Gerir contactos» para adicionar ou importar contactos para esta lista.</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Pesquisar</translation>
    </message>
</context>
</TS>
