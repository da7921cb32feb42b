<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>*昵称</source>
        <translation>*Pseudo</translation>
    </message>
    <message>
        <source>该如何称呼您</source>
        <translation>Comment pouvons-nous vous appeler ?</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Veuillez saisir un pseudo</translation>
    </message>
    <message>
        <source>*联系方式</source>
        <translation>*Contact</translation>
    </message>
    <message>
        <source>电子邮件地址或电话号码</source>
        <translation>Adresse e-mail ou numéro de téléphone</translation>
    </message>
    <message>
        <source>请输入联系方式</source>
        <translation>Veuillez indiquer un moyen de vous contacter</translation>
    </message>
    <message>
        <source>*问题反馈</source>
        <translation>*Commentaires</translation>
    </message>
    <message>
        <source>请输入问题反馈</source>
        <translation>Veuillez décrire le problème</translation>
    </message>
    <message>
        <source>请输入字母、数字、符号</source>
        <translation>Utilisez uniquement des lettres, chiffres et symboles</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>点击或将图片拖拽到这里上传</source>
        <translation>Cliquez ou glissez une image ici pour l'envoyer</translation>
    </message>
    <message>
        <source>请选择jpg/jpeg/png格式图片</source>
        <translation>Choisissez une image JPG, JPEG ou PNG</translation>
    </message>
    <message>
        <source>支持上传一张，最大支持3M</source>
        <translation>Une image, 3 Mo au maximum</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>提交成功</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>为保障您的账户安全，请勿在此提交个人敏感信息，如身份证，账户密码等</source>
        <translation>Pour la sécurité de votre compte, n'envoyez ici aucune donnée personnelle sensible, comme un numéro d'identité ou un mot de passe</translation>
    </message>
    <message>
        <source>发送反馈需要配置在线服务</source>
        <translation>L'envoi de commentaires nécessite le service en ligne, qui n'est pas configuré.</translation>
    </message>
</context>
</TS>
