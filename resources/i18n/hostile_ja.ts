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
</context>
</TS>
