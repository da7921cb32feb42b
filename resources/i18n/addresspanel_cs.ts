<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>通讯录</source>
        <translation>Adresář</translation>
    </message>
    <message>
        <source>管理联系人</source>
        <translation>Spravovat kontakty</translation>
    </message>
    <message numerus="yes">
        <source>共%n个</source>
        <translation>
            <numerusform>celkem: %n ks</numerusform>
            <numerusform>celkem: %n ks</numerusform>
            <numerusform>celkem: %n ks</numerusform>
        </translation>
    </message>
    <message>
        <source>新建列表</source>
        <translation>Nový seznam</translation>
    </message>
    <message>
        <source>列表中没有任何联系人。
使用“管理联系人”功能为此列表
添加或导入联系人。</source>
        <translation>V tomto seznamu nejsou žádné kontakty.
Pomocí „Spravovat kontakty“ přidejte nebo importujte kontakty do tohoto seznamu.</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Hledat</translation>
    </message>
</context>
</TS>
