<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>边框大小</source>
        <translation>Dimensiune chenar</translation>
    </message>
    <message>
        <source>自动适配标签边缘</source>
        <translation>Potrivire la margini</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>标签的高度放不下更多的行</source>
        <translation>Eticheta nu este destul de înaltă pentru mai multe rânduri</translation>
    </message>
    <message>
        <source>标签的宽度放不下更多的列</source>
        <translation>Eticheta nu este destul de lată pentru mai multe coloane</translation>
    </message>
    <message>
        <source>标签的大小不允许更大的值</source>
        <translation>Dimensiunea etichetei nu permite o valoare mai mare</translation>
    </message>
</context>
</TS>
