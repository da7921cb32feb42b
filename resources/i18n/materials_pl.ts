<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>素材库需要配置云服务</source>
        <translation>Biblioteka materiałów wymaga skonfigurowania usługi w chmurze.</translation>
    </message>
</context>
</TS>
