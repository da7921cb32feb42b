<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>*昵称</source>
        <translation>*Apodo</translation>
    </message>
    <message>
        <source>该如何称呼您</source>
        <translation>¿Cómo quiere que le llamemos?</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Introduzca un apodo</translation>
    </message>
    <message>
        <source>*联系方式</source>
        <translation>*Contacto</translation>
    </message>
    <message>
        <source>电子邮件地址或电话号码</source>
        <translation>Correo electrónico o número de teléfono</translation>
    </message>
    <message>
        <source>请输入联系方式</source>
        <translation>Introduzca una forma de contacto</translation>
    </message>
    <message>
        <source>*问题反馈</source>
        <translation>*Comentarios</translation>
    </message>
    <message>
        <source>请输入问题反馈</source>
        <translation>Describa el problema</translation>
    </message>
    <message>
        <source>请输入字母、数字、符号</source>
        <translation>Use solo letras, números y símbolos</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>点击或将图片拖拽到这里上传</source>
        <translation>Haga clic o arrastre una imagen aquí para subirla</translation>
    </message>
    <message>
        <source>请选择jpg/jpeg/png格式图片</source>
        <translation>Elija una imagen JPG, JPEG o PNG</translation>
    </message>
    <message>
        <source>支持上传一张，最大支持3M</source>
        <translation>Una imagen, hasta 3 MB</translation>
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
        <translation>Por la seguridad de su cuenta, no envíe aquí datos personales sensibles, como números de identidad o contraseñas</translation>
    </message>
    <message>
        <source>发送反馈需要配置在线服务</source>
        <translation>El envío de comentarios necesita el servicio en línea, que no está configurado.</translation>
    </message>
</context>
</TS>
