<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>检测到新的打印机程序，是否立即更新？</source>
        <translation>Un nouveau firmware est disponible pour l'imprimante. Mettre à jour maintenant ?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>更新中...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <source>更新过程中:</source>
        <translation>Pendant la mise à jour :</translation>
    </message>
    <message>
        <source>请勿断开与打印机的连接</source>
        <translation>Ne déconnectez pas l'imprimante</translation>
    </message>
    <message>
        <source>请勿断开打印机的电源</source>
        <translation>N'éteignez pas l'imprimante</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>重新更新</source>
        <translation>Relancer la mise à jour</translation>
    </message>
    <message>
        <source>联系管理员</source>
        <translation>Contactez l'administrateur</translation>
    </message>
    <message>
        <source>当前打印机程序已是最新版本</source>
        <translation>Le firmware de l'imprimante est à jour</translation>
    </message>
    <message>
        <source>更新失败,请勿开盖</source>
        <translation>Échec de la mise à jour. N'ouvrez pas le capot.</translation>
    </message>
    <message>
        <source>更新失败,缺纸</source>
        <translation>Échec de la mise à jour. Plus de papier.</translation>
    </message>
    <message>
        <source>更新失败，请重启打印机</source>
        <translation>Échec de la mise à jour. Redémarrez l'imprimante.</translation>
    </message>
    <message>
        <source>请重新插拔电源线并重启打印机</source>
        <translation>Débranchez le câble d'alimentation, rebranchez-le et redémarrez l'imprimante.</translation>
    </message>
    <message>
        <source>固件升级需要连接打印机</source>
        <translation>Aucune imprimante n'est connectée. Connectez l'imprimante pour mettre à jour son micrologiciel.</translation>
    </message>
</context>
</TS>
