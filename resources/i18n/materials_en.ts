<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>素材库需要配置云服务</source>
        <translation>The material library needs the cloud service to be set up.</translation>
    </message>
</context>
</TS>
