<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>每页A4纸最多21个标签(63.5*38.1毫米)</source>
        <translation>Up to 21 labels per A4 page (63.5*38.1 mm)</translation>
    </message>
    <message>
        <source>每张US信纸最多30个标签(1英寸x2-5/8英寸)</source>
        <translation>Up to 30 labels per US Letter sheet (1 in x 2-5/8 in)</translation>
    </message>
    <message>
        <source>每页A4纸最多14个标签(99.1*38.1毫米)</source>
        <translation>Up to 14 labels per A4 page (99.1*38.1 mm)</translation>
    </message>
    <message>
        <source>请选择PDF格式</source>
        <translation>Please choose the PDF format</translation>
    </message>
    <message>
        <source>标签纸格式列表无法读取</source>
        <translation>The list of label sheet formats cannot be read.</translation>
    </message>
    <message>
        <source>所选格式无法裁剪，请选择其他格式</source>
        <translation>This format cannot cut labels. Please choose another format.</translation>
    </message>
    <message>
        <source>没有可导入的标签</source>
        <translation>There are no labels to import.</translation>
    </message>
</context>
</TS>
