<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>有新版本等待您的更新，是否现在更新</source>
        <translation>Une nouvelle version est disponible. Voulez-vous mettre à jour maintenant ?</translation>
    </message>
    <message>
        <source>发送匿名使用统计，帮助改进本程序</source>
        <translation>Envoyer des statistiques d’utilisation anonymes pour aider à améliorer ce programme</translation>
    </message>
</context>
</TS>
