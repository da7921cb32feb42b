<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>暂无数据</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>视频名称</source>
        <translation>Videoname</translation>
    </message>
    <message>
        <source>云服务</source>
        <translation>Cloud-Dienst</translation>
    </message>
    <message>
        <source>请输入云服务账号的密码</source>
        <translation>Passwort des Cloud-Kontos eingeben</translation>
    </message>
</context>
</TS>
