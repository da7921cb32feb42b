<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>重新播放</source>
        <translation>Erneut abspielen</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>教程视频需要配置在线服务</source>
        <translation>Anleitungsvideos benötigen den Online-Dienst, der nicht eingerichtet ist.</translation>
    </message>
</context>
</TS>
