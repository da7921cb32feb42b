<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>最近使用</source>
        <translation>最近使用したファイル</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>文件大小不能大于10MB</source>
        <translation>ファイルサイズは10MBを超えられません</translation>
    </message>
    <message>
        <source>选择要导入的表和行</source>
        <translation>インポートするシートと行を選択</translation>
    </message>
    <message>
        <source>使用第一行作为列抬头</source>
        <translation>最初の行を列見出しとして使用</translation>
    </message>
</context>
</TS>
