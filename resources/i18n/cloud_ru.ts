<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>暂无数据</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>视频名称</source>
        <translation>Название видео</translation>
    </message>
    <message>
        <source>云服务</source>
        <translation>Облачный сервис</translation>
    </message>
    <message>
        <source>请输入云服务账号的密码</source>
        <translation>Введите пароль учётной записи облачного сервиса</translation>
    </message>
</context>
</TS>
