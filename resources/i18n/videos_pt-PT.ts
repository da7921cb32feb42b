<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>重新播放</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>教程视频需要配置在线服务</source>
        <translation>Os vídeos tutoriais precisam do serviço online, que não está configurado.</translation>
    </message>
</context>
</TS>
