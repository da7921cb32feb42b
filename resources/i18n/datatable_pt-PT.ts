<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>在当前表格中插入一行</source>
        <translation>Inserir uma linha na tabela</translation>
    </message>
    <message>
        <source>删除当前表格中选中的行</source>
        <translation>Eliminar a linha selecionada da tabela</translation>
    </message>
    <message>
        <source>重新加载表格数据</source>
        <translation>Recarregar os dados da tabela</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>%1条记录</source>
        <translation>%1 registos</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>下面的列表显示了你选择导入的数据。要改变选择，你必须重新导入数据。</source>
        <translation>A lista abaixo mostra os dados que escolheu importar. Para alterar a seleção, importe os dados novamente.</translation>
    </message>
</context>
</TS>
