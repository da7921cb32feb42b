<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>页数</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>起始数</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>增量</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>打印前导零</source>
        <translation>Печатать ведущие нули</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Цифр</translation>
    </message>
</context>
</TS>
