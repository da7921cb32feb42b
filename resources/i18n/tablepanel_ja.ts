<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>边框大小</source>
        <translation>枠のサイズ</translation>
    </message>
    <message>
        <source>自动适配标签边缘</source>
        <translation>ラベルの端に合わせる</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>标签的高度放不下更多的行</source>
        <translation>ラベルの高さが足りず、これ以上行を追加できません</translation>
    </message>
    <message>
        <source>标签的宽度放不下更多的列</source>
        <translation>ラベルの幅が足りず、これ以上列を追加できません</translation>
    </message>
    <message>
        <source>标签的大小不允许更大的值</source>
        <translation>ラベルのサイズではこれ以上大きくできません</translation>
    </message>
</context>
</TS>
