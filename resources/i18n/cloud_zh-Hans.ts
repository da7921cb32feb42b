<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>暂无数据</source>
        <translation>暂无数据</translation>
    </message>
    <message>
        <source>视频名称</source>
        <translation>视频名称</translation>
    </message>
    <message>
        <source>云服务</source>
        <translation>云服务</translation>
    </message>
    <message>
        <source>请输入云服务账号的密码</source>
        <translation>请输入云服务账号的密码</translation>
    </message>
</context>
</TS>
