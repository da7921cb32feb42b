<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>浏览</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>屏幕抓取</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>隐藏当前屏幕截图</source>
        <translation>Foto ohne Fenster</translation>
    </message>
    <message>
        <source>图片效果</source>
        <translation>Bildeffekt</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>图片文件太大</source>
        <translation>Die Bilddatei ist zu groß.</translation>
    </message>
    <message>
        <source>图片尺寸太大</source>
        <translation>Das Bild ist zu groß zum Öffnen.</translation>
    </message>
</context>
</TS>
