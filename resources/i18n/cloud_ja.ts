<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>暂无数据</source>
        <translation>データがありません</translation>
    </message>
    <message>
        <source>视频名称</source>
        <translation>動画名</translation>
    </message>
    <message>
        <source>云服务</source>
        <translation>クラウドサービス</translation>
    </message>
    <message>
        <source>请输入云服务账号的密码</source>
        <translation>クラウドサービスのアカウントのパスワードを入力してください</translation>
    </message>
</context>
</TS>
