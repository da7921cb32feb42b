<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>没有可导出的页面</source>
        <translation>Aucune page de l'étiquette n'a pu être dessinée pour l'exportation.</translation>
    </message>
    <message>
        <source>文件无法写入</source>
        <translation>Impossible d'écrire le fichier.</translation>
    </message>
    <message>
        <source>页面图片无法读取</source>
        <translation>Impossible de lire l'image d'une page.</translation>
    </message>
</context>
</TS>
