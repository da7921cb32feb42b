<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>暂无数据</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>视频名称</source>
        <translation>Nazwa filmu</translation>
    </message>
    <message>
        <source>云服务</source>
        <translation>Usługa w chmurze</translation>
    </message>
    <message>
        <source>请输入云服务账号的密码</source>
        <translation>Wpisz hasło do konta usługi w chmurze</translation>
    </message>
</context>
</TS>
