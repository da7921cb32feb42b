<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>有新版本等待您的更新，是否现在更新</source>
        <translation>新しいバージョンがあります。今すぐ更新しますか？</translation>
    </message>
    <message>
        <source>发送匿名使用统计，帮助改进本程序</source>
        <translation>匿名の使用統計を送信して、このプログラムの改善に協力する</translation>
    </message>
</context>
</TS>
