<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>边框大小</source>
        <translation>Размер рамки</translation>
    </message>
    <message>
        <source>自动适配标签边缘</source>
        <translation>По краям этикетки</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Этикетка</translation>
    </message>
    <message>
        <source>标签的高度放不下更多的行</source>
        <translation>Этикетка недостаточно высокая для новых строк</translation>
    </message>
    <message>
        <source>标签的宽度放不下更多的列</source>
        <translation>Этикетка недостаточно широкая для новых столбцов</translation>
    </message>
    <message>
        <source>标签的大小不允许更大的值</source>
        <translation>Размер этикетки не допускает большего значения</translation>
    </message>
</context>
</TS>
