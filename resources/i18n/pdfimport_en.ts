<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>裁剪PDF</source>
        <translation>Crop PDF</translation>
    </message>
    <message>
        <source>LTL/Product PDF文件</source>
        <translation>LTL/Product PDF file</translation>
    </message>
    <message>
        <source>4*4标准快递面单</source>
        <translation>4×4 in standard shipping label</translation>
    </message>
    <message>
        <source>4*6标准快递面单</source>
        <translation>4×6 in standard shipping label</translation>
    </message>
    <message>
        <source>4*8标准快递面单</source>
        <translation>4×8 in standard shipping label</translation>
    </message>
    <message>
        <source>请选择PDF样式</source>
        <translation>Please choose the PDF style</translation>
    </message>
    <message>
        <source>选择PDF样式</source>
        <translation>Choose PDF Style</translation>
    </message>
    <message>
        <source>请设置标签属性</source>
        <translation>Please set the label properties</translation>
    </message>
    <message>
        <source>标签方向</source>
        <translation>Label direction</translation>
    </message>
    <message>
        <source>内容方向</source>
        <translation>Content direction</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>所选文件中没有可导入的页面。</source>
        <translation>The chosen files have no pages that can be imported.</translation>
    </message>
    <message>
        <source>以下文件未能导入：</source>
        <translation>These files could not be imported:</translation>
    </message>
</context>
</TS>
