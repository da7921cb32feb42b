<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>通讯录</source>
        <translation>アドレス帳</translation>
    </message>
    <message>
        <source>管理联系人</source>
        <translation>連絡先を管理</translation>
    </message>
    <message numerus="yes">
        <source>共%n个</source>
        <translation>
            <numerusform>合計%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>新建列表</source>
        <translation>新しいリスト</translation>
    </message>
    <message>
        <source>列表中没有任何联系人。
使用“管理联系人”功能为此列表
添加或导入联系人。</source>
        <translation>このリストには連絡先がありません。
「連絡先を管理」でこのリストに連絡先を追加またはインポートしてください。</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>検索</translation>
    </message>
</context>
</TS>
