<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>浏览</source>
        <translation>Procházet…</translation>
    </message>
    <message>
        <source>屏幕抓取</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>隐藏当前屏幕截图</source>
        <translation>Skrýt a zachytit</translation>
    </message>
    <message>
        <source>图片效果</source>
        <translation>Efekt obrázku</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>图片文件太大</source>
        <translation>Soubor obrázku je příliš velký.</translation>
    </message>
    <message>
        <source>图片尺寸太大</source>
        <translation>Obrázek je příliš velký na otevření.</translation>
    </message>
</context>
</TS>
