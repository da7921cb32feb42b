<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Ouvrir une image…</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Capture d'écran</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>La bibliothèque d'icônes n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Impossible de lire l'image.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Enregistrer le fichier actuel ?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
