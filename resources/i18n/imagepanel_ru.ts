<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>浏览</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>屏幕抓取</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>隐藏当前屏幕截图</source>
        <translation>Скрыть и снять</translation>
    </message>
    <message>
        <source>图片效果</source>
        <translation>Эффект изображения</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>图片文件太大</source>
        <translation>Файл изображения слишком велик.</translation>
    </message>
    <message>
        <source>图片尺寸太大</source>
        <translation>Изображение слишком большое для открытия.</translation>
    </message>
</context>
</TS>
