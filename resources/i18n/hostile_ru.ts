<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完。</source>
        <translation>Не удалось прочитать PDF-файл за %1 с.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Не удалось запустить программу чтения PDF: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Открытие этикетки… %1%</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>«%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>替换原文件会丢失元素</source>
        <translation>При замене исходного файла элементы будут потеряны</translation>
    </message>
    <message>
        <source>“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。</source>
        <translation>В «%1» есть элементы, которые не удалось открыть (%2). Если заменить файл этой этикеткой, останутся только открытые элементы (%3); остальные (%2) будут удалены из файла.</translation>
    </message>
    <message>
        <source>另存为新文件</source>
        <translation>Сохранить как новый файл</translation>
    </message>
    <message>
        <source>替换并删除%1个元素</source>
        <translation>Заменить и удалить элементы (%1)</translation>
    </message>
    <message>
        <source>正在保存标签… %1%</source>
        <translation>Сохранение этикетки… %1%</translation>
    </message>
    <message>
        <source>以下文件未能打开：</source>
        <translation>Не удалось открыть эти файлы:</translation>
    </message>
    <message>
        <source>还有%1个文件未能打开。</source>
        <translation>Другие файлы, которые не удалось открыть: %1</translation>
    </message>
    <message>
        <source>另有%1个文件未打开：一次要打开的文件太多。</source>
        <translation>Не открыты, так как сразу запрошено слишком много файлов: %1</translation>
    </message>
    <message>
        <source>%1无法读取：文件已损坏。损坏的文件已保留为“%2”，列表从空开始。</source>
        <translation>Не удалось прочитать: %1. Файл был повреждён. Повреждённый файл сохранён как «%2», список начинается пустым.</translation>
    </message>
    <message>
        <source>数据文件列表</source>
        <translation>список файлов данных</translation>
    </message>
    <message>
        <source>联系人列表</source>
        <translation>список контактов</translation>
    </message>
    <message>
        <source>多排标签设置</source>
        <translation>настройки многорядных этикеток</translation>
    </message>
    <message>
        <source>一个保存的列表</source>
        <translation>сохранённый список</translation>
    </message>
    <message>
        <source>PDF读取程序在读完文件之前被终止了。请再试一次。</source>
        <translation>Программа чтения PDF была остановлена, не дочитав файл. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>标签文件的元素嵌套太深（超过%1层）</source>
        <translation>файл этикетки имеет слишком глубокую вложенность (более %1 уровней)</translation>
    </message>
    <message>
        <source>标签文件中有元素的属性太多（超过%1个）</source>
        <translation>у элемента файла этикетки слишком много атрибутов (более %1)</translation>
    </message>
</context>
</TS>
