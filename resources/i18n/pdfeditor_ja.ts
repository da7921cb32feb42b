<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>按范围拆分</source>
        <translation>範囲で分割</translation>
    </message>
    <message>
        <source>提取页面</source>
        <translation>ページを抽出</translation>
    </message>
    <message>
        <source>PDF编辑</source>
        <translation>PDF編集</translation>
    </message>
</context>
</TS>
