<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>在当前表格中插入一行</source>
        <translation>Inserează un rând în tabel</translation>
    </message>
    <message>
        <source>删除当前表格中选中的行</source>
        <translation>Șterge rândul selectat din tabel</translation>
    </message>
    <message>
        <source>重新加载表格数据</source>
        <translation>Reîncarcă datele tabelului</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>Prima pagină</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Ultima pagină</translation>
    </message>
    <message>
        <source>%1条记录</source>
        <translation>%1 înregistrări</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Coloana</translation>
    </message>
    <message>
        <source>下面的列表显示了你选择导入的数据。要改变选择，你必须重新导入数据。</source>
        <translation>Lista de mai jos arată datele alese pentru import. Pentru a schimba selecția, importați din nou datele.</translation>
    </message>
</context>
</TS>
