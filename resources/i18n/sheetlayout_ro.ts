<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>纸张大小</source>
        <translation>Dimensiune hârtie</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Jos</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spațiere</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Oriz.</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>模板大小</source>
        <translation>Dimensiune etichetă</translation>
    </message>
    <message>
        <source>手动设置</source>
        <translation>Setare manuală</translation>
    </message>
    <message>
        <source>内容输入不符，请重新输入</source>
        <translation>Valorile nu încap. Introduceți-le din nou.</translation>
    </message>
    <message>
        <source>（高度×行数+垂直间距总和+上下边距总和≯纸张高度）</source>
        <translation>(înălțime × rânduri + spațieri între rânduri + marginile de sus și de jos ≤ înălțimea hârtiei)</translation>
    </message>
    <message>
        <source>（宽度×列数+水平间距总和+左右边距总和≯纸张宽度）</source>
        <translation>(lățime × coloane + spațieri între coloane + marginile din stânga și din dreapta ≤ lățimea hârtiei)</translation>
    </message>
    <message>
        <source>%1：%2×%3</source>
        <translation>%1: %2 × %3</translation>
    </message>
</context>
</TS>
