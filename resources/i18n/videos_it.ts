<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>重新播放</source>
        <translation>Riproduci di nuovo</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>教程视频需要配置在线服务</source>
        <translation>I video tutorial richiedono il servizio online, che non è configurato.</translation>
    </message>
</context>
</TS>
