<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>素材库需要配置云服务</source>
        <translation>A biblioteca de recursos requer a configuração do serviço na nuvem.</translation>
    </message>
</context>
</TS>
