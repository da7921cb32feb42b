<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>每页A4纸最多21个标签(63.5*38.1毫米)</source>
        <translation>Até 21 etiquetas por página A4 (63,5*38,1 mm)</translation>
    </message>
    <message>
        <source>每张US信纸最多30个标签(1英寸x2-5/8英寸)</source>
        <translation>Até 30 etiquetas por folha US Letter (1 pol. x 2-5/8 pol.)</translation>
    </message>
    <message>
        <source>每页A4纸最多14个标签(99.1*38.1毫米)</source>
        <translation>Até 14 etiquetas por página A4 (99,1*38,1 mm)</translation>
    </message>
    <message>
        <source>请选择PDF格式</source>
        <translation>Escolha o formato PDF</translation>
    </message>
    <message>
        <source>标签纸格式列表无法读取</source>
        <translation>Não é possível ler a lista de formatos de folhas de etiquetas.</translation>
    </message>
    <message>
        <source>所选格式无法裁剪，请选择其他格式</source>
        <translation>Este formato não consegue cortar etiquetas. Escolha outro formato.</translation>
    </message>
    <message>
        <source>没有可导入的标签</source>
        <translation>Não há etiquetas para importar.</translation>
    </message>
</context>
</TS>
