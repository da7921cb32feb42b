<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>没有可导出的页面</source>
        <translation>エクスポートするラベルのページを描画できませんでした。</translation>
    </message>
    <message>
        <source>文件无法写入</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>页面图片无法读取</source>
        <translation>ページの画像を読み込めませんでした。</translation>
    </message>
</context>
</TS>
