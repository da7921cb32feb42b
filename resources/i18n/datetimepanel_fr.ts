<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>短日期格式</source>
        <translation>Format de date court</translation>
    </message>
    <message>
        <source>长日期格式</source>
        <translation>Format de date long</translation>
    </message>
    <message>
        <source>短时间格式</source>
        <translation>Format d'heure court</translation>
    </message>
    <message>
        <source>长时间格式</source>
        <translation>Format d'heure long</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>选择今天</source>
        <translation>Choisir aujourd'hui</translation>
    </message>
    <message>
        <source>添加前缀</source>
        <translation>Ajouter un préfixe</translation>
    </message>
    <message>
        <source>添加后缀</source>
        <translation>Ajouter un suffixe</translation>
    </message>
    <message>
        <source>自定义日期时间格式</source>
        <translation>Format de date/heure personnalisé</translation>
    </message>
    <message>
        <source>无法识别此日期时间格式</source>
        <translation>Ce format de date/heure est inutilisable</translation>
    </message>
    <message>
        <source>选择日期</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>上一月</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>下一月</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Je</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Ve</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>小时列</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>分钟列</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>秒列</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>显示日期</source>
        <translation>Afficher la date</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>Afficher l'heure</translation>
    </message>
    <message>
        <source>修改日期时间</source>
        <translation>Fixer la date et l'heure</translation>
    </message>
</context>
</TS>
