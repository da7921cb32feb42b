<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件受密码保护，无法打开。</source>
        <translation>Ce fichier PDF est protégé par un mot de passe et ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>文件已损坏，无法打开，请导入PDF文件。</source>
        <translation>Le fichier est endommagé et ne peut pas être ouvert. Veuillez importer un fichier PDF.</translation>
    </message>
    <message>
        <source>PDF文件有%1页，最多可打开%2页。</source>
        <translation>Le fichier PDF comporte %1 pages ; %2 pages au maximum peuvent être ouvertes.</translation>
    </message>
    <message>
        <source>第%1页</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>文本注释</source>
        <translation>Note de texte</translation>
    </message>
    <message>
        <source>锚定注释</source>
        <translation>Note ancrée</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>方框</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Surlignage</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Soulignement</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>Main levée</translation>
    </message>
</context>
</TS>
