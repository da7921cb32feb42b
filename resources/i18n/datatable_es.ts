<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>在当前表格中插入一行</source>
        <translation>Insertar una fila en la tabla</translation>
    </message>
    <message>
        <source>删除当前表格中选中的行</source>
        <translation>Eliminar la fila seleccionada de la tabla</translation>
    </message>
    <message>
        <source>重新加载表格数据</source>
        <translation>Volver a cargar los datos de la tabla</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>%1条记录</source>
        <translation>%1 registros</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>下面的列表显示了你选择导入的数据。要改变选择，你必须重新导入数据。</source>
        <translation>La lista muestra los datos que eligió importar. Para cambiar la selección, vuelva a importar los datos.</translation>
    </message>
</context>
</TS>
