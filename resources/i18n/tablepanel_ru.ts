<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>边框大小</source>
        <translation>Размер рамки</translation>
    </message>
    <message>
        <source>自动适配标签边缘</source>
        <translation>По краям этикетки</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Этикетка</translation>
    </message>
</context>
</TS>
