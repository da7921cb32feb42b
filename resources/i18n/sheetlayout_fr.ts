<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>纸张大小</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>模板大小</source>
        <translation>Taille de l’étiquette</translation>
    </message>
    <message>
        <source>手动设置</source>
        <translation>Définir manuellement</translation>
    </message>
    <message>
        <source>内容输入不符，请重新输入</source>
        <translation>Les valeurs ne tiennent pas. Veuillez les saisir à nouveau.</translation>
    </message>
    <message>
        <source>（高度×行数+垂直间距总和+上下边距总和≯纸张高度）</source>
        <translation>(hauteur × lignes + espacements des lignes + marges haut et bas ≤ hauteur du papier)</translation>
    </message>
    <message>
        <source>（宽度×列数+水平间距总和+左右边距总和≯纸张宽度）</source>
        <translation>(largeur × colonnes + espacements des colonnes + marges gauche et droite ≤ largeur du papier)</translation>
    </message>
    <message>
        <source>%1：%2×%3</source>
        <translation>%1 : %2 × %3</translation>
    </message>
</context>
</TS>
