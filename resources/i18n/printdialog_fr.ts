<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>打印设置</source>
        <translation>Paramètres d'impression</translation>
    </message>
    <message>
        <source>份数</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Actuelle</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>逐份打印</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>反白</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>打印质量</source>
        <translation>Qualité d'impression</translation>
    </message>
    <message>
        <source>打印浓度</source>
        <translation>Densité d'impression</translation>
    </message>
    <message>
        <source>跳至打印机设置</source>
        <translation>Paramètres de l'imprimante</translation>
    </message>
    <message>
        <source>文本和图像</source>
        <translation>Texte et image</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>输入要打印范围（只支持当前文件页数范围）。例如1-5，9，13（将会打印1-5页，9页，13页）</source>
        <translation>Saisissez les pages à imprimer (parmi les pages de ce fichier), par ex. 1-5,9,13 imprime les pages 1 à 5, 9 et 13.</translation>
    </message>
    <message>
        <source>打印机特性</source>
        <translation>Fonctionnalités de l'imprimante</translation>
    </message>
    <message>
        <source>打印机选项</source>
        <translation>Options de l'imprimante</translation>
    </message>
    <message>
        <source>纸张设置</source>
        <translation>Paramètres du papier</translation>
    </message>
    <message>
        <source>打印方式</source>
        <translation>Mode d'impression</translation>
    </message>
    <message>
        <source>浓度</source>
        <translation>Obscurité</translation>
    </message>
    <message>
        <source>打印速度</source>
        <translation>Vitesse d'impression</translation>
    </message>
    <message>
        <source>颜色选项</source>
        <translation>Mode couleur</translation>
    </message>
    <message>
        <source>打印后走纸</source>
        <translation>Avance après impression</translation>
    </message>
    <message>
        <source>打印后操作</source>
        <translation>Après l'impression</translation>
    </message>
    <message>
        <source>间隙或黑标高度</source>
        <translation>Hauteur de l'espacement ou de la marque noire</translation>
    </message>
    <message>
        <source>间隙或黑标偏移</source>
        <translation>Décalage de l'espacement ou de la marque noire</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Étiquette ronde</translation>
    </message>
    <message>
        <source>热敏</source>
        <translation>Thermique direct</translation>
    </message>
    <message>
        <source>热转印</source>
        <translation>Transfert thermique</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>撕纸</source>
        <translation>Déchirer</translation>
    </message>
    <message>
        <source>剥离</source>
        <translation>Décoller</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>添加打印机</source>
        <translation>Ajouter une imprimante</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>请在桌面的打印机设置中，或在打印服务器的网页 %2 上点击“添加打印机”，选择“%1”驱动；或者重新插拔打印机USB</source>
        <translation>Ajoutez l'imprimante dans les paramètres d'impression de votre bureau, ou sur la page %2 du serveur d'impression avec « Ajouter une imprimante », et choisissez le pilote « %1 ». Ou débranchez le câble USB de l'imprimante et rebranchez-le.</translation>
    </message>
    <message>
        <source>打印队列“%1”位于这台打印机的地址，但它是用另一厂商的驱动“%2”建立的：这台打印机读不懂该队列发送的内容，因此不使用它。</source>
        <translation>La file d'impression « %1 » se trouve à l'adresse de cette imprimante, mais elle a été créée avec « %2 », le pilote d'un autre fabricant : l'imprimante ne peut pas lire ce que cette file envoie, elle n'est donc pas utilisée.</translation>
    </message>
    <message>
        <source>打印机已断开连接，标签未完整打印。</source>
        <translation>L'imprimante a été déconnectée ; l'étiquette n'a pas été entièrement imprimée.</translation>
    </message>
    <message>
        <source>打印机未能完成标签的打印。</source>
        <translation>L'imprimante n'a pas pu terminer l'impression de l'étiquette.</translation>
    </message>
    <message>
        <source>纸仓盖已打开</source>
        <translation>Le capot du compartiment papier est ouvert.</translation>
    </message>
    <message>
        <source>打印机错误</source>
        <translation>Erreur de l'imprimante</translation>
    </message>
    <message>
        <source>请检查打印机纸张状况，确保有纸张；如有卡纸或未打印，请检查并解决；若实际纸张与app中设定不符，请调整设置。</source>
        <translation>Vérifiez le papier de l'imprimante et assurez-vous qu'il est bien chargé. Si le papier est coincé ou si rien n'a été imprimé, résolvez le problème. Si le papier chargé ne correspond pas à l'étiquette définie dans Tabrino, modifiez les paramètres.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Échec de l'impression</translation>
    </message>
    <message>
        <source>1-N，N</source>
        <translation>1-N, N</translation>
    </message>
    <message>
        <source>白色打印为黑色，黑色打印为白色</source>
        <translation>Imprime le blanc en noir et le noir en blanc</translation>
    </message>
</context>
</TS>
