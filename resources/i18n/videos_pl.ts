<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>重新播放</source>
        <translation>Powtórz</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>教程视频需要配置在线服务</source>
        <translation>Filmy instruktażowe wymagają usługi online, która nie jest skonfigurowana.</translation>
    </message>
</context>
</TS>
