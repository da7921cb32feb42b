<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>工具栏</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>对齐并排列</source>
        <translation>Aligner et organiser</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>Panneau de contrôle</translation>
    </message>
    <message>
        <source>概要区</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>可以新建自定义尺寸标签或系统内定尺寸标签。</source>
        <translation>Créez une étiquette à vos dimensions ou dans l’une des tailles prédéfinies.</translation>
    </message>
    <message>
        <source>tabrino支持打开.kvl格式标签。</source>
        <translation>Tabrino ouvre les étiquettes au format .kvl.</translation>
    </message>
    <message>
        <source>编辑和打开PFD文档</source>
        <translation>Ouvrir et modifier des documents PDF</translation>
    </message>
    <message>
        <source>一键新建、专业模板</source>
        <translation>Modèles professionnels en un clic</translation>
    </message>
    <message>
        <source>方便找到最近的使用过的文件，可以快速打开。</source>
        <translation>Retrouvez les fichiers utilisés récemment et ouvrez-les rapidement.</translation>
    </message>
    <message>
        <source>可添加文本、图像、形状、线条、边框、时间/日期、条形码、二维码或计数器对象添加到标签</source>
        <translation>Ajoutez du texte, des images, des formes, des lignes, des bordures, la date/l’heure, des codes-barres, des codes QR ou des compteurs à l’étiquette.</translation>
    </message>
    <message>
        <source>对齐并排列对象，使其在标签上的位置更准确。</source>
        <translation>Alignez et organisez les objets pour les placer précisément sur l’étiquette.</translation>
    </message>
    <message>
        <source>从电子表格导入数据，以自动创建多个标签</source>
        <translation>Importez des données d’un tableur pour créer automatiquement plusieurs étiquettes.</translation>
    </message>
    <message>
        <source>该设置为单次打印标签设置，不会影响系统打印设置。</source>
        <translation>Ces réglages ne valent que pour cette impression et ne modifient pas les réglages d’impression du système.</translation>
    </message>
    <message>
        <source>该区域为控制面板，可以对工具栏中对应的元素进行设置。</source>
        <translation>Voici le panneau de contrôle : réglez ici l’élément choisi dans la barre d’outils.</translation>
    </message>
    <message>
        <source>概要区中显示标签内全部元素，可以进行图层拖动以及图层锁定。</source>
        <translation>L’aperçu affiche tous les éléments de l’étiquette ; faites glisser les calques pour les réordonner ou verrouillez-les.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
</context>
</TS>
