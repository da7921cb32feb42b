<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>纸张大小</source>
        <translation>Velikost papíru</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Okraje</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Mezery</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Vodor.</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Svisle</translation>
    </message>
    <message>
        <source>模板大小</source>
        <translation>Velikost štítku</translation>
    </message>
    <message>
        <source>手动设置</source>
        <translation>Nastavit ručně</translation>
    </message>
    <message>
        <source>内容输入不符，请重新输入</source>
        <translation>Hodnoty se nevejdou. Zadejte je znovu.</translation>
    </message>
    <message>
        <source>（高度×行数+垂直间距总和+上下边距总和≯纸张高度）</source>
        <translation>(výška × řádky + mezery mezi řádky + horní a dolní okraj ≤ výška papíru)</translation>
    </message>
    <message>
        <source>（宽度×列数+水平间距总和+左右边距总和≯纸张宽度）</source>
        <translation>(šířka × sloupce + mezery mezi sloupci + levý a pravý okraj ≤ šířka papíru)</translation>
    </message>
    <message>
        <source>%1：%2×%3</source>
        <translation>%1: %2 × %3</translation>
    </message>
</context>
</TS>
