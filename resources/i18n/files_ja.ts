<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>「%1」を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>无法生成图片。</source>
        <translation>画像を作成できませんでした。</translation>
    </message>
    <message>
        <source>PDF文件太大（%1 MB），最多可打开%2 MB。</source>
        <translation>PDF ファイルが大きすぎます（%1 MB）。開けるのは %2 MB までのファイルです。</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>正在读取PDF文件… %1%</source>
        <translation>PDF ファイルを読み込み中… %1%</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>所有支持的文件</source>
        <translation>サポートされているすべてのファイル</translation>
    </message>
</context>
</TS>
