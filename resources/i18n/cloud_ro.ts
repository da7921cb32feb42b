<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>暂无数据</source>
        <translation>Nu există date</translation>
    </message>
    <message>
        <source>视频名称</source>
        <translation>Numele videoclipului</translation>
    </message>
    <message>
        <source>云服务</source>
        <translation>Serviciu cloud</translation>
    </message>
    <message>
        <source>请输入云服务账号的密码</source>
        <translation>Introduceți parola contului serviciului cloud</translation>
    </message>
</context>
</TS>
