<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>浏览</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>屏幕抓取</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>隐藏当前屏幕截图</source>
        <translation>Ukryj i zrób zrzut</translation>
    </message>
    <message>
        <source>图片效果</source>
        <translation>Efekt obrazu</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>图片文件太大</source>
        <translation>Plik obrazu jest za duży.</translation>
    </message>
    <message>
        <source>图片尺寸太大</source>
        <translation>Obraz jest za duży, aby go otworzyć.</translation>
    </message>
</context>
</TS>
