<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件</source>
        <translation>PDF-файл</translation>
    </message>
    <message>
        <source>裁剪PDF</source>
        <translation>Обрезать PDF</translation>
    </message>
    <message>
        <source>LTL/Product PDF文件</source>
        <translation>LTL/Product PDF-файл</translation>
    </message>
    <message>
        <source>4*4标准快递面单</source>
        <translation>Стандартная транспортная этикетка 4×4 дюйма</translation>
    </message>
    <message>
        <source>4*6标准快递面单</source>
        <translation>Стандартная транспортная этикетка 4×6 дюймов</translation>
    </message>
    <message>
        <source>4*8标准快递面单</source>
        <translation>Стандартная транспортная этикетка 4×8 дюймов</translation>
    </message>
    <message>
        <source>请选择PDF样式</source>
        <translation>Выберите стиль PDF</translation>
    </message>
    <message>
        <source>选择PDF样式</source>
        <translation>Выбор стиля PDF</translation>
    </message>
    <message>
        <source>请设置标签属性</source>
        <translation>Задайте свойства этикетки</translation>
    </message>
    <message>
        <source>标签方向</source>
        <translation>Направление этикетки</translation>
    </message>
    <message>
        <source>内容方向</source>
        <translation>Направление содержимого</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>所选文件中没有可导入的页面。</source>
        <translation>В выбранных файлах нет страниц для импорта.</translation>
    </message>
    <message>
        <source>以下文件未能导入：</source>
        <translation>Не удалось импортировать эти файлы:</translation>
    </message>
</context>
</TS>
