<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>重新播放</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>教程视频需要配置在线服务</source>
        <translation>Tutorial videos need the online service, which is not set up.</translation>
    </message>
</context>
</TS>
