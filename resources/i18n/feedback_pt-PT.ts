<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>*昵称</source>
        <translation>*Alcunha</translation>
    </message>
    <message>
        <source>该如何称呼您</source>
        <translation>Como devemos tratá-lo?</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Introduza uma alcunha</translation>
    </message>
    <message>
        <source>*联系方式</source>
        <translation>*Contacto</translation>
    </message>
    <message>
        <source>电子邮件地址或电话号码</source>
        <translation>Endereço de e-mail ou número de telefone</translation>
    </message>
    <message>
        <source>请输入联系方式</source>
        <translation>Introduza uma forma de contacto</translation>
    </message>
    <message>
        <source>*问题反馈</source>
        <translation>*Comentário</translation>
    </message>
    <message>
        <source>请输入问题反馈</source>
        <translation>Descreva o problema</translation>
    </message>
    <message>
        <source>请输入字母、数字、符号</source>
        <translation>Utilize apenas letras, algarismos e símbolos</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>点击或将图片拖拽到这里上传</source>
        <translation>Clique ou arraste uma imagem para aqui para a carregar</translation>
    </message>
    <message>
        <source>请选择jpg/jpeg/png格式图片</source>
        <translation>Escolha uma imagem JPG, JPEG ou PNG</translation>
    </message>
    <message>
        <source>支持上传一张，最大支持3M</source>
        <translation>Uma imagem, até 3 MB</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>提交成功</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>为保障您的账户安全，请勿在此提交个人敏感信息，如身份证，账户密码等</source>
        <translation>Para a segurança da sua conta, não envie aqui dados pessoais sensíveis, como números de identificação ou palavras-passe</translation>
    </message>
    <message>
        <source>发送反馈需要配置在线服务</source>
        <translation>O envio de comentários precisa do serviço online, que não está configurado.</translation>
    </message>
</context>
</TS>
