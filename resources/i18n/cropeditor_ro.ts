<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>每页A4纸最多21个标签(63.5*38.1毫米)</source>
        <translation>Până la 21 de etichete pe pagina A4 (63,5*38,1 mm)</translation>
    </message>
    <message>
        <source>每张US信纸最多30个标签(1英寸x2-5/8英寸)</source>
        <translation>Până la 30 de etichete pe coala US Letter (1 inch x 2-5/8 inch)</translation>
    </message>
    <message>
        <source>每页A4纸最多14个标签(99.1*38.1毫米)</source>
        <translation>Până la 14 etichete pe pagina A4 (99,1*38,1 mm)</translation>
    </message>
    <message>
        <source>请选择PDF格式</source>
        <translation>Alegeți formatul PDF</translation>
    </message>
    <message>
        <source>标签纸格式列表无法读取</source>
        <translation>Lista formatelor de coli de etichete nu poate fi citită.</translation>
    </message>
    <message>
        <source>所选格式无法裁剪，请选择其他格式</source>
        <translation>Acest format nu poate tăia etichete. Alegeți alt format.</translation>
    </message>
    <message>
        <source>没有可导入的标签</source>
        <translation>Nu există etichete de importat.</translation>
    </message>
</context>
</TS>
