<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>裁剪PDF</source>
        <translation>Rogner le PDF</translation>
    </message>
    <message>
        <source>LTL/Product PDF文件</source>
        <translation>LTL/Product fichier PDF</translation>
    </message>
    <message>
        <source>4*4标准快递面单</source>
        <translation>Étiquette d'expédition standard 4×4 po</translation>
    </message>
    <message>
        <source>4*6标准快递面单</source>
        <translation>Étiquette d'expédition standard 4×6 po</translation>
    </message>
    <message>
        <source>4*8标准快递面单</source>
        <translation>Étiquette d'expédition standard 4×8 po</translation>
    </message>
    <message>
        <source>请选择PDF样式</source>
        <translation>Veuillez choisir le style de PDF</translation>
    </message>
    <message>
        <source>选择PDF样式</source>
        <translation>Choisir le style de PDF</translation>
    </message>
    <message>
        <source>请设置标签属性</source>
        <translation>Veuillez définir les propriétés de l'étiquette</translation>
    </message>
    <message>
        <source>标签方向</source>
        <translation>Orientation de l'étiquette</translation>
    </message>
    <message>
        <source>内容方向</source>
        <translation>Orientation du contenu</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>所选文件中没有可导入的页面。</source>
        <translation>Les fichiers choisis n'ont aucune page importable.</translation>
    </message>
    <message>
        <source>以下文件未能导入：</source>
        <translation>Ces fichiers n'ont pas pu être importés :</translation>
    </message>
</context>
</TS>
