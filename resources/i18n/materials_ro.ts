<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>素材库需要配置云服务</source>
        <translation>Biblioteca de resurse necesită configurarea serviciului cloud.</translation>
    </message>
</context>
</TS>
