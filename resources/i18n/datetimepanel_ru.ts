<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>短日期格式</source>
        <translation>Краткий формат даты</translation>
    </message>
    <message>
        <source>长日期格式</source>
        <translation>Полный формат даты</translation>
    </message>
    <message>
        <source>短时间格式</source>
        <translation>Краткий формат времени</translation>
    </message>
    <message>
        <source>长时间格式</source>
        <translation>Полный формат времени</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>选择今天</source>
        <translation>Выбрать сегодня</translation>
    </message>
    <message>
        <source>添加前缀</source>
        <translation>Добавить префикс</translation>
    </message>
    <message>
        <source>添加后缀</source>
        <translation>Добавить суффикс</translation>
    </message>
    <message>
        <source>自定义日期时间格式</source>
        <translation>Свой формат даты и времени</translation>
    </message>
    <message>
        <source>无法识别此日期时间格式</source>
        <translation>Этот формат даты и времени нельзя использовать</translation>
    </message>
    <message>
        <source>选择日期</source>
        <translation>Выбрать дату</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>上一月</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>下一月</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>Следующий год</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>小时列</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>分钟列</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>秒列</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>显示日期</source>
        <translation>Показывать дату</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>Показывать время</translation>
    </message>
    <message>
        <source>修改日期时间</source>
        <translation>Задать дату и время</translation>
    </message>
</context>
</TS>
