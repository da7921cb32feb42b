<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>浏览</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>屏幕抓取</source>
        <translation>画面キャプチャ</translation>
    </message>
    <message>
        <source>隐藏当前屏幕截图</source>
        <translation>隠してキャプチャ</translation>
    </message>
    <message>
        <source>图片效果</source>
        <translation>画像効果</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>图片文件太大</source>
        <translation>画像ファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>图片尺寸太大</source>
        <translation>画像が大きすぎて開けません。</translation>
    </message>
</context>
</TS>
