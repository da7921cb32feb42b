<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>暂无数据</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>视频名称</source>
        <translation>Nome do vídeo</translation>
    </message>
    <message>
        <source>云服务</source>
        <translation>Serviço na nuvem</translation>
    </message>
    <message>
        <source>请输入云服务账号的密码</source>
        <translation>Introduza a palavra-passe da conta do serviço na nuvem</translation>
    </message>
</context>
</TS>
