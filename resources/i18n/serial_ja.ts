<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Serial Port Connected</source>
        <translation>シリアルポートが接続されました</translation>
    </message>
    <message>
        <source>Serial Port Disconnected</source>
        <translation>シリアルポートが切断されました</translation>
    </message>
    <message>
        <source>Serial Port %@ was connected to your Mac.</source>
        <translation>シリアルポート %@ がこのコンピューターに接続されました。</translation>
    </message>
    <message>
        <source>Serial Port %@ was disconnected from your Mac.</source>
        <translation>シリアルポート %@ がこのコンピューターから切断されました。</translation>
    </message>
</context>
</TS>
