<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>*昵称</source>
        <translation>*Pseudonim</translation>
    </message>
    <message>
        <source>该如何称呼您</source>
        <translation>Cum să vă spunem?</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Introduceți un pseudonim</translation>
    </message>
    <message>
        <source>*联系方式</source>
        <translation>*Contact</translation>
    </message>
    <message>
        <source>电子邮件地址或电话号码</source>
        <translation>Adresă de e-mail sau număr de telefon</translation>
    </message>
    <message>
        <source>请输入联系方式</source>
        <translation>Introduceți o modalitate de contact</translation>
    </message>
    <message>
        <source>*问题反馈</source>
        <translation>*Părere</translation>
    </message>
    <message>
        <source>请输入问题反馈</source>
        <translation>Descrieți problema</translation>
    </message>
    <message>
        <source>请输入字母、数字、符号</source>
        <translation>Folosiți doar litere, cifre și simboluri</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>点击或将图片拖拽到这里上传</source>
        <translation>Faceți clic sau trageți o imagine aici pentru încărcare</translation>
    </message>
    <message>
        <source>请选择jpg/jpeg/png格式图片</source>
        <translation>Alegeți o imagine JPG, JPEG sau PNG</translation>
    </message>
    <message>
        <source>支持上传一张，最大支持3M</source>
        <translation>O imagine, cel mult 3 MB</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>提交成功</source>
        <translation>Trimis</translation>
    </message>
    <message>
        <source>为保障您的账户安全，请勿在此提交个人敏感信息，如身份证，账户密码等</source>
        <translation>Pentru siguranța contului, nu trimiteți aici date personale sensibile, precum numere de identitate sau parole</translation>
    </message>
    <message>
        <source>发送反馈需要配置在线服务</source>
        <translation>Trimiterea feedbackului are nevoie de serviciul online, care nu este configurat.</translation>
    </message>
</context>
</TS>
