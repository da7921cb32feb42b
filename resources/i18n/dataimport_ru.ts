<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>最近使用</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>文件大小不能大于10MB</source>
        <translation>Размер файла не может превышать 10 МБ</translation>
    </message>
    <message>
        <source>选择要导入的表和行</source>
        <translation>Выберите лист и строки для импорта</translation>
    </message>
    <message>
        <source>使用第一行作为列抬头</source>
        <translation>Использовать первую строку как заголовки столбцов</translation>
    </message>
</context>
</TS>
