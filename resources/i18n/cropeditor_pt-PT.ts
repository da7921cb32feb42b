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
</context>
</TS>
