<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>每页A4纸最多21个标签(63.5*38.1毫米)</source>
        <translation>Jusqu'à 21 étiquettes par page A4 (63,5*38,1 mm)</translation>
    </message>
    <message>
        <source>每张US信纸最多30个标签(1英寸x2-5/8英寸)</source>
        <translation>Jusqu'à 30 étiquettes par feuille US Letter (1 po x 2-5/8 po)</translation>
    </message>
    <message>
        <source>每页A4纸最多14个标签(99.1*38.1毫米)</source>
        <translation>Jusqu'à 14 étiquettes par page A4 (99,1*38,1 mm)</translation>
    </message>
    <message>
        <source>请选择PDF格式</source>
        <translation>Veuillez choisir le format PDF</translation>
    </message>
    <message>
        <source>标签纸格式列表无法读取</source>
        <translation>La liste des formats de planches d'étiquettes est illisible.</translation>
    </message>
    <message>
        <source>所选格式无法裁剪，请选择其他格式</source>
        <translation>Ce format ne peut pas découper d'étiquettes. Veuillez choisir un autre format.</translation>
    </message>
    <message>
        <source>没有可导入的标签</source>
        <translation>Aucune étiquette à importer.</translation>
    </message>
</context>
</TS>
