<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>暂无数据</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>视频名称</source>
        <translation>Video name</translation>
    </message>
    <message>
        <source>云服务</source>
        <translation>Cloud service</translation>
    </message>
    <message>
        <source>请输入云服务账号的密码</source>
        <translation>Enter the password of the cloud service account</translation>
    </message>
</context>
</TS>
