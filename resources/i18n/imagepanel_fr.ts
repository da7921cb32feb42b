<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>浏览</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>屏幕抓取</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>隐藏当前屏幕截图</source>
        <translation>Masquer et capturer</translation>
    </message>
    <message>
        <source>图片效果</source>
        <translation>Effet d’image</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>图片文件太大</source>
        <translation>Le fichier image est trop volumineux.</translation>
    </message>
    <message>
        <source>图片尺寸太大</source>
        <translation>L’image est trop grande pour être ouverte.</translation>
    </message>
</context>
</TS>
