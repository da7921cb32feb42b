<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>在当前表格中插入一行</source>
        <translation>Zeile in die Tabelle einfügen</translation>
    </message>
    <message>
        <source>删除当前表格中选中的行</source>
        <translation>Ausgewählte Zeile aus der Tabelle löschen</translation>
    </message>
    <message>
        <source>重新加载表格数据</source>
        <translation>Tabellendaten neu laden</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>%1条记录</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>下面的列表显示了你选择导入的数据。要改变选择，你必须重新导入数据。</source>
        <translation>Die Liste unten zeigt die Daten, die Sie importiert haben. Um die Auswahl zu ändern, importieren Sie die Daten erneut.</translation>
    </message>
</context>
</TS>
