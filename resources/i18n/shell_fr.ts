<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source> 文件 </source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source> 编辑 </source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source> 帮助 </source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>导入PDF</source>
        <translation>Importer un PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>首选项</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>退出 Tabrino</source>
        <translation>Quitter Tabrino</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>删除对象</source>
        <translation>Supprimer les objets</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>适应设计区域</source>
        <translation>Ajuster à la zone de conception</translation>
    </message>
    <message>
        <source>标尺和引导线</source>
        <translation>Règles et repères</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Afficher les règles</translation>
    </message>
    <message>
        <source>显示引导线</source>
        <translation>Afficher les repères</translation>
    </message>
    <message>
        <source>度量单位</source>
        <translation>Unités de mesure</translation>
    </message>
    <message>
        <source>英制（英寸）</source>
        <translation>Impérial (pouces)</translation>
    </message>
    <message>
        <source>公制（毫米）</source>
        <translation>Métrique (millimètres)</translation>
    </message>
    <message>
        <source>帮助内容</source>
        <translation>Sommaire de l'aide</translation>
    </message>
    <message>
        <source>使用技巧</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>新标签</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <source>设计标签</source>
        <translation>Concevoir des étiquettes</translation>
    </message>
    <message>
        <source>产品说明书</source>
        <translation>Guide de l'utilisateur</translation>
    </message>
    <message>
        <source>教程视频</source>
        <translation>Tutoriels vidéo</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importer des données</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>关于 Tabrino</source>
        <translation>À propos de Tabrino</translation>
    </message>
    <message>
        <source>该文件不是标签文件</source>
        <translation>Ce fichier n'est pas un fichier d'étiquette.</translation>
    </message>
    <message>
        <source>打开截图权限</source>
        <translation>Autoriser la capture d'écran</translation>
    </message>
    <message>
        <source>此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。</source>
        <translation>Ce bureau (Wayland) ne permet pas à Tabrino de capturer l'écran. Autorisez les captures d'écran pour Tabrino dans les paramètres de confidentialité ou de partage d'écran de votre bureau, ou connectez-vous avec une session X11.</translation>
    </message>
    <message>
        <source>选择要导入的数据</source>
        <translation>Choisissez les données à importer</translation>
    </message>
    <message>
        <source>列%1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>部分元素未打开</source>
        <translation>Certains éléments n'ont pas été ouverts</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个原样保留，保存时一并写回。</source>
        <translation>Cette étiquette contient plus de %1 éléments. Seuls les %1 premiers sont affichés ; les %2 autres sont conservés tels quels et enregistrés avec l'étiquette.</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个未读取，请另存为新文件，原文件保持不变。</source>
        <translation>Cette étiquette contient plus de %1 éléments. Seuls les %1 premiers sont affichés ; les %2 autres n'ont pas été lus. Enregistrez l'étiquette sous un nouveau nom afin que le fichier d'origine les conserve.</translation>
    </message>
</context>
</TS>
