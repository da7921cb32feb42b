<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>*昵称</source>
        <translation>*Имя</translation>
    </message>
    <message>
        <source>该如何称呼您</source>
        <translation>Как к вам обращаться?</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>*联系方式</source>
        <translation>*Контакт</translation>
    </message>
    <message>
        <source>电子邮件地址或电话号码</source>
        <translation>Адрес эл. почты или номер телефона</translation>
    </message>
    <message>
        <source>请输入联系方式</source>
        <translation>Укажите, как с вами связаться</translation>
    </message>
    <message>
        <source>*问题反馈</source>
        <translation>*Отзыв</translation>
    </message>
    <message>
        <source>请输入问题反馈</source>
        <translation>Опишите проблему</translation>
    </message>
    <message>
        <source>请输入字母、数字、符号</source>
        <translation>Используйте только буквы, цифры и символы</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>点击或将图片拖拽到这里上传</source>
        <translation>Нажмите или перетащите сюда изображение</translation>
    </message>
    <message>
        <source>请选择jpg/jpeg/png格式图片</source>
        <translation>Выберите изображение JPG, JPEG или PNG</translation>
    </message>
    <message>
        <source>支持上传一张，最大支持3M</source>
        <translation>Одно изображение, не больше 3 МБ</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>提交成功</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>为保障您的账户安全，请勿在此提交个人敏感信息，如身份证，账户密码等</source>
        <translation>Ради безопасности вашей учётной записи не отправляйте здесь личные данные, например номера документов или пароли</translation>
    </message>
    <message>
        <source>发送反馈需要配置在线服务</source>
        <translation>Для отправки отзыва нужна онлайн-служба, которая не настроена.</translation>
    </message>
</context>
</TS>
