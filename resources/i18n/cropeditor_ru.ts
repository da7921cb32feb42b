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
    <message>
        <source>请选择PDF格式</source>
        <translation>Выберите формат PDF</translation>
    </message>
    <message>
        <source>标签纸格式列表无法读取</source>
        <translation>Не удаётся прочитать список форматов листов этикеток.</translation>
    </message>
    <message>
        <source>所选格式无法裁剪，请选择其他格式</source>
        <translation>Этот формат не может нарезать этикетки. Выберите другой формат.</translation>
    </message>
    <message>
        <source>没有可导入的标签</source>
        <translation>Нет этикеток для импорта.</translation>
    </message>
</context>
</TS>
