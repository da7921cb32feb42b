<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>条码</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>条码数据</source>
        <translation>Données du code-barres</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>上方</source>
        <translation>Au-dessus</translation>
    </message>
    <message>
        <source>下方</source>
        <translation>En dessous</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>磅</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>字符</source>
        <translation>caractères</translation>
    </message>
    <message>
        <source>无效数据</source>
        <translation>Données non valides</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Code 2D</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>电子邮件</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>短信</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>固定数据</source>
        <translation>Données fixes</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>电话号码</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>电子邮件地址</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>名（必填）</source>
        <translation>Prénom (obligatoire)</translation>
    </message>
    <message>
        <source>姓（必填）</source>
        <translation>Nom (obligatoire)</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>时间格式</source>
        <translation>Format d'heure</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
</context>
</TS>
