<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>*昵称</source>
        <translation>*Nickname</translation>
    </message>
    <message>
        <source>该如何称呼您</source>
        <translation>What should we call you?</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Please enter a nickname</translation>
    </message>
    <message>
        <source>*联系方式</source>
        <translation>*Contact</translation>
    </message>
    <message>
        <source>电子邮件地址或电话号码</source>
        <translation>E-mail address or phone number</translation>
    </message>
    <message>
        <source>请输入联系方式</source>
        <translation>Please enter a way to contact you</translation>
    </message>
    <message>
        <source>*问题反馈</source>
        <translation>*Feedback</translation>
    </message>
    <message>
        <source>请输入问题反馈</source>
        <translation>Please describe the problem</translation>
    </message>
    <message>
        <source>请输入字母、数字、符号</source>
        <translation>Please use letters, digits and symbols only</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>点击或将图片拖拽到这里上传</source>
        <translation>Click or drag a picture here to upload</translation>
    </message>
    <message>
        <source>请选择jpg/jpeg/png格式图片</source>
        <translation>Choose a JPG, JPEG or PNG picture</translation>
    </message>
    <message>
        <source>支持上传一张，最大支持3M</source>
        <translation>One picture, up to 3 MB</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>提交成功</source>
        <translation>Submitted</translation>
    </message>
    <message>
        <source>为保障您的账户安全，请勿在此提交个人敏感信息，如身份证，账户密码等</source>
        <translation>For your account's safety, do not send personal sensitive information here, such as ID numbers or passwords</translation>
    </message>
    <message>
        <source>发送反馈需要配置在线服务</source>
        <translation>Sending feedback needs the online service, which is not set up.</translation>
    </message>
</context>
</TS>
