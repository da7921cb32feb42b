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
    <message>
        <source>删除行</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Supprimer la colonne</translation>
    </message>
    <message>
        <source>上方插入行</source>
        <translation>Insérer une ligne au-dessus</translation>
    </message>
    <message>
        <source>左侧插入列</source>
        <translation>Insérer une colonne à gauche</translation>
    </message>
    <message>
        <source>合并单元格</source>
        <translation>Fusionner les cellules</translation>
    </message>
    <message>
        <source>拆分单元格</source>
        <translation>Fractionner les cellules</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>顶端</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>底端</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>对齐到标签</source>
        <translation>Aligner sur l'étiquette</translation>
    </message>
    <message>
        <source>对齐对象</source>
        <translation>Aligner les objets</translation>
    </message>
    <message>
        <source>排列</source>
        <translation>Organiser</translation>
    </message>
    <message>
        <source>前置</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>后置</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>Mettre à l'arrière-plan</translation>
    </message>
    <message>
        <source>新建%1(Command+N)</source>
        <translation>Nouveau%1(Ctrl+N)</translation>
    </message>
    <message>
        <source>打开%1(Command+O)</source>
        <translation>Ouvrir%1(Ctrl+O)</translation>
    </message>
    <message>
        <source>保存%1(Command+S)</source>
        <translation>Enregistrer%1(Ctrl+S)</translation>
    </message>
    <message>
        <source>撤销%1(Command+Z)</source>
        <translation>Annuler%1(Ctrl+Z)</translation>
    </message>
    <message>
        <source>恢复%1(Command+Y)</source>
        <translation>Rétablir%1(Ctrl+Y)</translation>
    </message>
    <message>
        <source>适应设计区域%1(Command+0)</source>
        <translation>Ajuster à la zone de conception%1(Ctrl+0)</translation>
    </message>
    <message>
        <source>100% (Command +  l)</source>
        <translation>100 % (Ctrl+1)</translation>
    </message>
    <message>
        <source>查看数据</source>
        <translation>Afficher les données</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>出纸方向</source>
        <translation>Sens de sortie du papier</translation>
    </message>
    <message>
        <source>封面保存失败</source>
        <translation>Impossible d'enregistrer l'image de couverture.</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>L'exportation a échoué.</translation>
    </message>
</context>
</TS>
