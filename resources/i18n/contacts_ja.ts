<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>我的联系人</source>
        <translation>マイ連絡先</translation>
    </message>
    <message>
        <source>联系人未能保存</source>
        <translation>連絡先を保存できませんでした。</translation>
    </message>
</context>
</TS>
