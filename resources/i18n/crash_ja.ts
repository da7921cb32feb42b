<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法恢复标签</source>
        <translation>ラベルを復元できませんでした</translation>
    </message>
    <message>
        <source>Tabrino 意外退出时保存的标签副本已损坏，无法打开。您自己的标签文件没有改动。</source>
        <translation>Tabrino が予期せず終了したときに保存されたラベルのコピーが破損しているため、開けません。お使いのラベルファイルは変更されていません。</translation>
    </message>
</context>
</TS>
