<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择标签模式</source>
        <translation>Choisissez le type d'étiquette</translation>
    </message>
    <message>
        <source>新建间隙纸</source>
        <translation>Nouvelle étiquette avec espacement</translation>
    </message>
    <message>
        <source>新建连续纸</source>
        <translation>Nouvelle étiquette continue</translation>
    </message>
    <message>
        <source>新建多列/多行标签</source>
        <translation>Nouvelle étiquette multiligne / multicolonne</translation>
    </message>
    <message>
        <source>新建黑标纸</source>
        <translation>Nouvelle étiquette à marque noire</translation>
    </message>
    <message>
        <source>请选择标签形状</source>
        <translation>Choisissez la forme de l'étiquette</translation>
    </message>
    <message>
        <source>方形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>旋转180打印</source>
        <translation>Imprimer avec rotation de 180°</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>选择标签格式导向</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <source>选择标签格式向导</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <source>选择系统内定尺寸标签</source>
        <translation>Choisissez un format d'étiquette prédéfini</translation>
    </message>
    <message>
        <source>多列/多行标签即将推出</source>
        <translation>Les étiquettes multilignes et multicolonnes arrivent bientôt.</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>Type d'étiquette</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>标准视图</source>
        <translation>Vue standard</translation>
    </message>
    <message>
        <source>横向视图</source>
        <translation>Vue paysage</translation>
    </message>
    <message>
        <source>模板背景可编辑</source>
        <translation>Arrière-plan du modèle modifiable</translation>
    </message>
    <message>
        <source>模板背景不可编辑</source>
        <translation>Arrière-plan du modèle fixe</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Aucun modèle</translation>
    </message>
    <message>
        <source>输入名称或尺寸</source>
        <translation>Nom ou format</translation>
    </message>
    <message>
        <source>毫米(mm)</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>英寸(in)</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Le réseau n'est pas disponible.</translation>
    </message>
    <message>
        <source>模板下载失败</source>
        <translation>Impossible de télécharger le modèle.</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Nom de l'étiquette</translation>
    </message>
    <message>
        <source>预设尺寸和模板需要配置在线服务</source>
        <translation>Les tailles prédéfinies et les modèles nécessitent le service en ligne, qui n'est pas configuré.</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>物流</source>
        <translation>Logistique</translation>
    </message>
    <message>
        <source>价签</source>
        <translation>Étiquettes de prix</translation>
    </message>
</context>
</TS>
