<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>边框大小</source>
        <translation>Velikost rámečku</translation>
    </message>
    <message>
        <source>自动适配标签边缘</source>
        <translation>Přizpůsobit okrajům</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>标签的高度放不下更多的行</source>
        <translation>Štítek není dost vysoký pro další řádky</translation>
    </message>
    <message>
        <source>标签的宽度放不下更多的列</source>
        <translation>Štítek není dost široký pro další sloupce</translation>
    </message>
    <message>
        <source>标签的大小不允许更大的值</source>
        <translation>Velikost štítku nedovoluje větší hodnotu</translation>
    </message>
</context>
</TS>
