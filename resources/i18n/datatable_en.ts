<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>在当前表格中插入一行</source>
        <translation>Insert a row into the table</translation>
    </message>
    <message>
        <source>删除当前表格中选中的行</source>
        <translation>Delete the selected row from the table</translation>
    </message>
    <message>
        <source>重新加载表格数据</source>
        <translation>Reload the table data</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>%1条记录</source>
        <translation>%1 records</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>下面的列表显示了你选择导入的数据。要改变选择，你必须重新导入数据。</source>
        <translation>The list below shows the data you chose to import. To change the selection, import the data again.</translation>
    </message>
</context>
</TS>
