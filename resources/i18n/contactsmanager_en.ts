<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>列表</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>删除“</source>
        <translation>Delete “</translation>
    </message>
    <message>
        <source>”列表</source>
        <translation>” list</translation>
    </message>
    <message>
        <source>是否确定删除“</source>
        <translation>Do you really want to delete the “</translation>
    </message>
    <message>
        <source>”列表？</source>
        <translation>” list?</translation>
    </message>
    <message numerus="yes">
        <source>%n个联系人</source>
        <translation>
            <numerusform>%n contact</numerusform>
            <numerusform>%n contacts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选择 %n 个</source>
        <translation>
            <numerusform>Selected: %n contact</numerusform>
            <numerusform>Selected: %n contacts</numerusform>
        </translation>
    </message>
    <message>
        <source>删除所选的联系人</source>
        <translation>Delete the selected contacts</translation>
    </message>
    <message>
        <source>是否确定删除所选联系人？</source>
        <translation>Do you really want to delete the selected contacts?</translation>
    </message>
    <message>
        <source>添加到列表</source>
        <translation>Add to list</translation>
    </message>
    <message>
        <source>第%d个联系人</source>
        <translation>%d contacts</translation>
    </message>
    <message>
        <source>已选择%d项。</source>
        <translation>%d item(s) selected.</translation>
    </message>
    <message>
        <source>还没有联系人列表：请在列表菜单中选择“%1”。</source>
        <translation>No contact list yet: choose “%1” in the list menu.</translation>
    </message>
    <message>
        <source>未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。</source>
        <translation>The online service is not set up, so contact lists stay on this computer: choose “%1” in the list menu.</translation>
    </message>
</context>
</TS>
