<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>纸张大小</source>
        <translation>Rozmiar papieru</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Marginesy</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Odstępy</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>模板大小</source>
        <translation>Rozmiar etykiety</translation>
    </message>
    <message>
        <source>手动设置</source>
        <translation>Ustaw ręcznie</translation>
    </message>
    <message>
        <source>内容输入不符，请重新输入</source>
        <translation>Wartości się nie mieszczą. Wprowadź je ponownie.</translation>
    </message>
    <message>
        <source>（高度×行数+垂直间距总和+上下边距总和≯纸张高度）</source>
        <translation>(wysokość × wiersze + odstępy wierszy + marginesy górny i dolny ≤ wysokość papieru)</translation>
    </message>
    <message>
        <source>（宽度×列数+水平间距总和+左右边距总和≯纸张宽度）</source>
        <translation>(szerokość × kolumny + odstępy kolumn + marginesy lewy i prawy ≤ szerokość papieru)</translation>
    </message>
    <message>
        <source>%1：%2×%3</source>
        <translation>%1: %2 × %3</translation>
    </message>
</context>
</TS>
