<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>纸张大小</source>
        <translation>Papiergröße</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>模板大小</source>
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>手动设置</source>
        <translation>Manuell festlegen</translation>
    </message>
    <message>
        <source>内容输入不符，请重新输入</source>
        <translation>Die Werte passen nicht. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>（高度×行数+垂直间距总和+上下边距总和≯纸张高度）</source>
        <translation>(Höhe × Zeilen + Zeilenabstände + oberer und unterer Rand ≤ Papierhöhe)</translation>
    </message>
    <message>
        <source>（宽度×列数+水平间距总和+左右边距总和≯纸张宽度）</source>
        <translation>(Breite × Spalten + Spaltenabstände + linker und rechter Rand ≤ Papierbreite)</translation>
    </message>
    <message>
        <source>%1：%2×%3</source>
        <translation>%1: %2 × %3</translation>
    </message>
</context>
</TS>
