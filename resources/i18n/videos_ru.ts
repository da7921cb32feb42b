<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>重新播放</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>教程视频需要配置在线服务</source>
        <translation>Обучающим видео нужна онлайн-служба, которая не настроена.</translation>
    </message>
</context>
</TS>
