<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>在当前表格中插入一行</source>
        <translation>Inserisci una riga nella tabella</translation>
    </message>
    <message>
        <source>删除当前表格中选中的行</source>
        <translation>Elimina la riga selezionata dalla tabella</translation>
    </message>
    <message>
        <source>重新加载表格数据</source>
        <translation>Ricarica i dati della tabella</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <source>%1条记录</source>
        <translation>%1 record</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>下面的列表显示了你选择导入的数据。要改变选择，你必须重新导入数据。</source>
        <translation>L'elenco seguente mostra i dati scelti per l'importazione. Per cambiare la selezione, importa di nuovo i dati.</translation>
    </message>
</context>
</TS>
