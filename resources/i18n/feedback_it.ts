<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>*昵称</source>
        <translation>*Nickname</translation>
    </message>
    <message>
        <source>该如何称呼您</source>
        <translation>Come possiamo chiamarla?</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Inserisca un nickname</translation>
    </message>
    <message>
        <source>*联系方式</source>
        <translation>*Contatto</translation>
    </message>
    <message>
        <source>电子邮件地址或电话号码</source>
        <translation>Indirizzo e-mail o numero di telefono</translation>
    </message>
    <message>
        <source>请输入联系方式</source>
        <translation>Inserisca un recapito</translation>
    </message>
    <message>
        <source>*问题反馈</source>
        <translation>*Segnalazione</translation>
    </message>
    <message>
        <source>请输入问题反馈</source>
        <translation>Descriva il problema</translation>
    </message>
    <message>
        <source>请输入字母、数字、符号</source>
        <translation>Usi solo lettere, cifre e simboli</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>点击或将图片拖拽到这里上传</source>
        <translation>Faccia clic o trascini qui un'immagine per caricarla</translation>
    </message>
    <message>
        <source>请选择jpg/jpeg/png格式图片</source>
        <translation>Scelga un'immagine JPG, JPEG o PNG</translation>
    </message>
    <message>
        <source>支持上传一张，最大支持3M</source>
        <translation>Una sola immagine, massimo 3 MB</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>提交成功</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>为保障您的账户安全，请勿在此提交个人敏感信息，如身份证，账户密码等</source>
        <translation>Per la sicurezza del suo account, non invii qui dati personali sensibili come numeri di documento o password</translation>
    </message>
    <message>
        <source>发送反馈需要配置在线服务</source>
        <translation>L'invio di feedback richiede il servizio online, che non è configurato.</translation>
    </message>
</context>
</TS>
