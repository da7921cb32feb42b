<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>在当前表格中插入一行</source>
        <translation>Insérer une ligne dans le tableau</translation>
    </message>
    <message>
        <source>删除当前表格中选中的行</source>
        <translation>Supprimer la ligne sélectionnée du tableau</translation>
    </message>
    <message>
        <source>重新加载表格数据</source>
        <translation>Recharger les données du tableau</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>%1条记录</source>
        <translation>%1 enregistrements</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>下面的列表显示了你选择导入的数据。要改变选择，你必须重新导入数据。</source>
        <translation>La liste ci-dessous montre les données que vous avez importées. Pour modifier la sélection, importez à nouveau les données.</translation>
    </message>
</context>
</TS>
