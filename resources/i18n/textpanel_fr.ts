<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>自动适应</source>
        <translation>Ajustement auto</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Largeur des caractères</translation>
    </message>
    <message>
        <source>字符高度</source>
        <translation>Hauteur des caractères</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Espacement des caractères</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>首行缩进</source>
        <translation>Retrait de première ligne</translation>
    </message>
    <message>
        <source>悬挂缩进</source>
        <translation>Retrait négatif</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>填充颜色</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>一键反白</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>显示边框</source>
        <translation>Afficher la bordure</translation>
    </message>
    <message>
        <source>隐藏空白行</source>
        <translation>Masquer les lignes vides</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Couleur de la bordure</translation>
    </message>
    <message>
        <source>单元格</source>
        <translation>Cellule</translation>
    </message>
    <message>
        <source>标签颜色</source>
        <translation>Couleurs d'étiquette</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
</context>
</TS>
