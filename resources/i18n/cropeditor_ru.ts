<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>每页A4纸最多21个标签(63.5*38.1毫米)</source>
        <translation>До 21 этикетки на листе A4 (63,5*38,1 мм)</translation>
    </message>
    <message>
        <source>每张US信纸最多30个标签(1英寸x2-5/8英寸)</source>
        <translation>До 30 этикеток на листе US Letter (1 дюйм x 2-5/8 дюйма)</translation>
    </message>
    <message>
        <source>每页A4纸最多14个标签(99.1*38.1毫米)</source>
        <translation>До 14 этикеток на листе A4 (99,1*38,1 мм)</translation>
    </message>
</context>
</TS>
