<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择裁剪区域</source>
        <translation>Wybierz obszar przycięcia</translation>
    </message>
</context>
</TS>
