<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完，文件可能已损坏。</source>
        <translation>PDFファイルを%1秒以内に読み込めませんでした。ファイルが破損している可能性があります。</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>PDF読み込みプログラムを起動できませんでした：%1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>ラベルを開いています… %1%</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>「%1」は既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>替换原文件会丢失元素</source>
        <translation>元のファイルを置き換えると要素が失われます</translation>
    </message>
    <message>
        <source>“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。</source>
        <translation>「%1」には開けなかった要素が%2個あります。このラベルで置き換えると、開いた%3個の要素だけが残り、残りの%2個はファイルから削除されます。</translation>
    </message>
    <message>
        <source>另存为新文件</source>
        <translation>新しいファイルとして保存</translation>
    </message>
    <message>
        <source>替换并删除%1个元素</source>
        <translation>置き換えて%1個の要素を削除</translation>
    </message>
</context>
</TS>
