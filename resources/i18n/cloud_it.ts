<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>暂无数据</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>视频名称</source>
        <translation>Nome del video</translation>
    </message>
    <message>
        <source>云服务</source>
        <translation>Servizio cloud</translation>
    </message>
    <message>
        <source>请输入云服务账号的密码</source>
        <translation>Inserisci la password dell'account del servizio cloud</translation>
    </message>
</context>
</TS>
