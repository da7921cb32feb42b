<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>重新播放</source>
        <translation>Redă din nou</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>教程视频需要配置在线服务</source>
        <translation>Videoclipurile tutoriale au nevoie de serviciul online, care nu este configurat.</translation>
    </message>
</context>
</TS>
