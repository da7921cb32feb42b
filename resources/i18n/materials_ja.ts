<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>素材库需要配置云服务</source>
        <translation>素材ライブラリを使うには、クラウドサービスの設定が必要です。</translation>
    </message>
</context>
</TS>
