<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>没有可导出的页面</source>
        <translation>Не удалось отрисовать ни одной страницы этикетки для экспорта.</translation>
    </message>
    <message>
        <source>文件无法写入</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>页面图片无法读取</source>
        <translation>Не удалось прочитать изображение страницы.</translation>
    </message>
</context>
</TS>
