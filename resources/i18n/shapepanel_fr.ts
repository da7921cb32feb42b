<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>等边三角形</source>
        <translation>Triangle équilatéral</translation>
    </message>
    <message>
        <source>直角三角形</source>
        <translation>Triangle rectangle</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Ligne horizontale</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Ligne verticale</translation>
    </message>
    <message>
        <source>上升斜线</source>
        <translation>Diagonale montante</translation>
    </message>
    <message>
        <source>下降斜线</source>
        <translation>Diagonale descendante</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Style de trait</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>Couleur du trait</translation>
    </message>
</context>
</TS>
