<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>浏览</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>屏幕抓取</source>
        <translation>Cattura schermo</translation>
    </message>
    <message>
        <source>隐藏当前屏幕截图</source>
        <translation>Nascondi e cattura</translation>
    </message>
    <message>
        <source>图片效果</source>
        <translation>Effetto immagine</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>图片文件太大</source>
        <translation>Il file immagine è troppo grande.</translation>
    </message>
    <message>
        <source>图片尺寸太大</source>
        <translation>L’immagine è troppo grande per essere aperta.</translation>
    </message>
</context>
</TS>
