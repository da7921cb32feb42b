<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>暂无数据</source>
        <translation>Žádná data</translation>
    </message>
    <message>
        <source>视频名称</source>
        <translation>Název videa</translation>
    </message>
    <message>
        <source>云服务</source>
        <translation>Cloudová služba</translation>
    </message>
    <message>
        <source>请输入云服务账号的密码</source>
        <translation>Zadejte heslo k účtu cloudové služby</translation>
    </message>
</context>
</TS>
