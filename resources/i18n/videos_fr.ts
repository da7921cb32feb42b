<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>重新播放</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>教程视频需要配置在线服务</source>
        <translation>Les vidéos tutorielles nécessitent le service en ligne, qui n'est pas configuré.</translation>
    </message>
</context>
</TS>
