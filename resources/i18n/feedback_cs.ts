<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>*昵称</source>
        <translation>*Přezdívka</translation>
    </message>
    <message>
        <source>该如何称呼您</source>
        <translation>Jak vás máme oslovovat?</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Zadejte přezdívku</translation>
    </message>
    <message>
        <source>*联系方式</source>
        <translation>*Kontakt</translation>
    </message>
    <message>
        <source>电子邮件地址或电话号码</source>
        <translation>E-mailová adresa nebo telefonní číslo</translation>
    </message>
    <message>
        <source>请输入联系方式</source>
        <translation>Zadejte, jak vás můžeme kontaktovat</translation>
    </message>
    <message>
        <source>*问题反馈</source>
        <translation>*Zpětná vazba</translation>
    </message>
    <message>
        <source>请输入问题反馈</source>
        <translation>Popište problém</translation>
    </message>
    <message>
        <source>请输入字母、数字、符号</source>
        <translation>Používejte jen písmena, číslice a symboly</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>点击或将图片拖拽到这里上传</source>
        <translation>Klepněte nebo sem přetáhněte obrázek k nahrání</translation>
    </message>
    <message>
        <source>请选择jpg/jpeg/png格式图片</source>
        <translation>Vyberte obrázek JPG, JPEG nebo PNG</translation>
    </message>
    <message>
        <source>支持上传一张，最大支持3M</source>
        <translation>Jeden obrázek, nejvýše 3 MB</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>提交成功</source>
        <translation>Odesláno</translation>
    </message>
    <message>
        <source>为保障您的账户安全，请勿在此提交个人敏感信息，如身份证，账户密码等</source>
        <translation>V zájmu bezpečnosti účtu sem neposílejte citlivé osobní údaje, například čísla dokladů nebo hesla</translation>
    </message>
    <message>
        <source>发送反馈需要配置在线服务</source>
        <translation>Odeslání zpětné vazby potřebuje online službu, která není nastavena.</translation>
    </message>
</context>
</TS>
