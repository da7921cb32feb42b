<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>自动</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>自动适应</source>
        <translation>Автоподбор</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Ширина символов</translation>
    </message>
    <message>
        <source>字符高度</source>
        <translation>Высота символов</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Межсимвольный интервал</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Межстрочный интервал</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>首行缩进</source>
        <translation>Отступ первой строки</translation>
    </message>
    <message>
        <source>悬挂缩进</source>
        <translation>Выступ</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>填充颜色</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>一键反白</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>显示边框</source>
        <translation>Показать рамку</translation>
    </message>
    <message>
        <source>隐藏空白行</source>
        <translation>Скрыть пустые строки</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>单元格</source>
        <translation>Ячейка</translation>
    </message>
    <message>
        <source>标签颜色</source>
        <translation>Цвета этикетки</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Прозрачный</translation>
    </message>
</context>
</TS>
