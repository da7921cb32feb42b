<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>模板</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>欢迎使用 Tabrino</source>
        <translation>Добро пожаловать в Tabrino</translation>
    </message>
    <message>
        <source>最近使用项</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>文件已经损坏</source>
        <translation>Файл повреждён.</translation>
    </message>
    <message>
        <source>文件已经被删除或者移动到其他文件夹</source>
        <translation>Файл удалён или перемещён в другую папку.</translation>
    </message>
    <message>
        <source>该功能不提供给557使用</source>
        <translation>Эта функция недоступна для 557.</translation>
    </message>
</context>
</TS>
