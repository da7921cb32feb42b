<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Google 通讯录</source>
        <translation>Google 連絡先</translation>
    </message>
    <message>
        <source>未设置 Google 登录</source>
        <translation>Google ログインが設定されていません</translation>
    </message>
    <message>
        <source>登录已完成，可以关闭此页面。</source>
        <translation>ログインが完了しました。このページは閉じてかまいません。</translation>
    </message>
</context>
</TS>
