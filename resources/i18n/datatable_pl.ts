<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>在当前表格中插入一行</source>
        <translation>Wstaw wiersz do tabeli</translation>
    </message>
    <message>
        <source>删除当前表格中选中的行</source>
        <translation>Usuń zaznaczony wiersz z tabeli</translation>
    </message>
    <message>
        <source>重新加载表格数据</source>
        <translation>Wczytaj ponownie dane tabeli</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>%1条记录</source>
        <translation>Rekordy: %1</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>下面的列表显示了你选择导入的数据。要改变选择，你必须重新导入数据。</source>
        <translation>Poniższa lista pokazuje dane wybrane do importu. Aby zmienić wybór, zaimportuj dane ponownie.</translation>
    </message>
</context>
</TS>
