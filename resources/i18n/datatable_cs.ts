<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>在当前表格中插入一行</source>
        <translation>Vložit řádek do tabulky</translation>
    </message>
    <message>
        <source>删除当前表格中选中的行</source>
        <translation>Odstranit vybraný řádek z tabulky</translation>
    </message>
    <message>
        <source>重新加载表格数据</source>
        <translation>Znovu načíst data tabulky</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>První strana</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Poslední strana</translation>
    </message>
    <message>
        <source>%1条记录</source>
        <translation>Záznamy: %1</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Sloupec</translation>
    </message>
    <message>
        <source>下面的列表显示了你选择导入的数据。要改变选择，你必须重新导入数据。</source>
        <translation>Seznam níže ukazuje data, která jste zvolili k importu. Chcete-li výběr změnit, importujte data znovu.</translation>
    </message>
</context>
</TS>
