<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Не удалось сохранить «%1»: %2</translation>
    </message>
    <message>
        <source>无法生成图片。</source>
        <translation>Не удалось создать изображение.</translation>
    </message>
    <message>
        <source>PDF文件太大（%1 MB），最多可打开%2 MB。</source>
        <translation>PDF-файл слишком большой (%1 МБ); можно открыть файлы размером до %2 МБ.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>正在读取PDF文件… %1%</source>
        <translation>Чтение PDF-файла… %1%</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>所有支持的文件</source>
        <translation>Все поддерживаемые файлы</translation>
    </message>
</context>
</TS>
