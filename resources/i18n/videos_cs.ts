<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>重新播放</source>
        <translation>Přehrát znovu</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>教程视频需要配置在线服务</source>
        <translation>Výuková videa potřebují online službu, která není nastavena.</translation>
    </message>
</context>
</TS>
