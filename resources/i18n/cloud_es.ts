<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>暂无数据</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>视频名称</source>
        <translation>Nombre del vídeo</translation>
    </message>
    <message>
        <source>云服务</source>
        <translation>Servicio en la nube</translation>
    </message>
    <message>
        <source>请输入云服务账号的密码</source>
        <translation>Introduzca la contraseña de la cuenta del servicio en la nube</translation>
    </message>
</context>
</TS>
