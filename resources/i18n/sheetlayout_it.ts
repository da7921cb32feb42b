<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>纸张大小</source>
        <translation>Formato carta</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Sotto</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Orizz.</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>模板大小</source>
        <translation>Dimensione etichetta</translation>
    </message>
    <message>
        <source>手动设置</source>
        <translation>Imposta manualmente</translation>
    </message>
    <message>
        <source>内容输入不符，请重新输入</source>
        <translation>I valori non rientrano. Inseriscili di nuovo.</translation>
    </message>
    <message>
        <source>（高度×行数+垂直间距总和+上下边距总和≯纸张高度）</source>
        <translation>(altezza × righe + spaziature tra le righe + margini superiore e inferiore ≤ altezza della carta)</translation>
    </message>
    <message>
        <source>（宽度×列数+水平间距总和+左右边距总和≯纸张宽度）</source>
        <translation>(larghezza × colonne + spaziature tra le colonne + margini sinistro e destro ≤ larghezza della carta)</translation>
    </message>
    <message>
        <source>%1：%2×%3</source>
        <translation>%1: %2 × %3</translation>
    </message>
</context>
</TS>
