<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>*昵称</source>
        <translation>*Spitzname</translation>
    </message>
    <message>
        <source>该如何称呼您</source>
        <translation>Wie dürfen wir Sie nennen?</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Bitte geben Sie einen Spitznamen ein</translation>
    </message>
    <message>
        <source>*联系方式</source>
        <translation>*Kontakt</translation>
    </message>
    <message>
        <source>电子邮件地址或电话号码</source>
        <translation>E-Mail-Adresse oder Telefonnummer</translation>
    </message>
    <message>
        <source>请输入联系方式</source>
        <translation>Bitte geben Sie eine Kontaktmöglichkeit ein</translation>
    </message>
    <message>
        <source>*问题反馈</source>
        <translation>*Rückmeldung</translation>
    </message>
    <message>
        <source>请输入问题反馈</source>
        <translation>Bitte beschreiben Sie das Problem</translation>
    </message>
    <message>
        <source>请输入字母、数字、符号</source>
        <translation>Bitte nur Buchstaben, Ziffern und Zeichen verwenden</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>点击或将图片拖拽到这里上传</source>
        <translation>Klicken oder ein Bild hierher ziehen, um es hochzuladen</translation>
    </message>
    <message>
        <source>请选择jpg/jpeg/png格式图片</source>
        <translation>Wählen Sie ein JPG-, JPEG- oder PNG-Bild</translation>
    </message>
    <message>
        <source>支持上传一张，最大支持3M</source>
        <translation>Ein Bild, höchstens 3 MB</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>提交成功</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>为保障您的账户安全，请勿在此提交个人敏感信息，如身份证，账户密码等</source>
        <translation>Zum Schutz Ihres Kontos senden Sie hier keine vertraulichen persönlichen Daten wie Ausweisnummern oder Passwörter</translation>
    </message>
    <message>
        <source>发送反馈需要配置在线服务</source>
        <translation>Das Senden von Feedback benötigt den Online-Dienst, der nicht eingerichtet ist.</translation>
    </message>
</context>
</TS>
