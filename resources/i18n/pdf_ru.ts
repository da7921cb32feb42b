<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件受密码保护，无法打开。</source>
        <translation>Этот PDF-файл защищён паролем, его нельзя открыть.</translation>
    </message>
    <message>
        <source>文件已损坏，无法打开，请导入PDF文件。</source>
        <translation>Файл повреждён и не может быть открыт. Импортируйте PDF-файл.</translation>
    </message>
    <message>
        <source>PDF文件有%1页，最多可打开%2页。</source>
        <translation>В PDF-файле страниц: %1; можно открыть не более %2.</translation>
    </message>
    <message>
        <source>第%1页</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>文本注释</source>
        <translation>Текстовая заметка</translation>
    </message>
    <message>
        <source>锚定注释</source>
        <translation>Привязанная заметка</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>方框</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Подчёркивание</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Зачёркивание</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>От руки</translation>
    </message>
</context>
</TS>
