<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>页数</source>
        <translation>ページ数</translation>
    </message>
    <message>
        <source>起始数</source>
        <translation>開始値</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>打印前导零</source>
        <translation>先頭のゼロを印刷</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>桁数</translation>
    </message>
</context>
</TS>
