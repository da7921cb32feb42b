<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件受密码保护，无法打开。</source>
        <translation>この PDF ファイルはパスワードで保護されているため、開けません。</translation>
    </message>
    <message>
        <source>文件已损坏，无法打开，请导入PDF文件。</source>
        <translation>ファイルが破損しているため、開けません。PDF ファイルを読み込んでください。</translation>
    </message>
    <message>
        <source>PDF文件有%1页，最多可打开%2页。</source>
        <translation>この PDF ファイルは %1 ページあります。開けるのは %2 ページまでです。</translation>
    </message>
    <message>
        <source>第%1页</source>
        <translation>%1ページ</translation>
    </message>
    <message>
        <source>文本注释</source>
        <translation>テキスト注釈</translation>
    </message>
    <message>
        <source>锚定注释</source>
        <translation>アンカー注釈</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>円</translation>
    </message>
    <message>
        <source>方框</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>線</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>フリーハンド</translation>
    </message>
</context>
</TS>
