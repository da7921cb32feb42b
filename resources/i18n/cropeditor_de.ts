<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>每页A4纸最多21个标签(63.5*38.1毫米)</source>
        <translation>Bis zu 21 Etiketten pro A4-Seite (63,5*38,1 mm)</translation>
    </message>
    <message>
        <source>每张US信纸最多30个标签(1英寸x2-5/8英寸)</source>
        <translation>Bis zu 30 Etiketten pro US-Letter-Blatt (1 Zoll x 2-5/8 Zoll)</translation>
    </message>
    <message>
        <source>每页A4纸最多14个标签(99.1*38.1毫米)</source>
        <translation>Bis zu 14 Etiketten pro A4-Seite (99,1*38,1 mm)</translation>
    </message>
    <message>
        <source>请选择PDF格式</source>
        <translation>Bitte PDF-Format wählen</translation>
    </message>
    <message>
        <source>标签纸格式列表无法读取</source>
        <translation>Die Liste der Etikettenbogen-Formate kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>所选格式无法裁剪，请选择其他格式</source>
        <translation>Mit diesem Format lassen sich keine Etiketten schneiden. Bitte ein anderes Format wählen.</translation>
    </message>
    <message>
        <source>没有可导入的标签</source>
        <translation>Es gibt keine Etiketten zum Importieren.</translation>
    </message>
</context>
</TS>
