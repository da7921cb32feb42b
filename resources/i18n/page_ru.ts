<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Открыть изображение…</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>Библиотека значков пока недоступна.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Не удаётся прочитать изображение.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Сохранить текущий файл?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
