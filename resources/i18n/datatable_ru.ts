<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>在当前表格中插入一行</source>
        <translation>Вставить строку в таблицу</translation>
    </message>
    <message>
        <source>删除当前表格中选中的行</source>
        <translation>Удалить выбранную строку из таблицы</translation>
    </message>
    <message>
        <source>重新加载表格数据</source>
        <translation>Перезагрузить данные таблицы</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <source>%1条记录</source>
        <translation>Записей: %1</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>下面的列表显示了你选择导入的数据。要改变选择，你必须重新导入数据。</source>
        <translation>Ниже показаны данные, выбранные для импорта. Чтобы изменить выбор, импортируйте данные заново.</translation>
    </message>
</context>
</TS>
