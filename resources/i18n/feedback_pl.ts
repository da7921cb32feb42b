<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>*昵称</source>
        <translation>*Pseudonim</translation>
    </message>
    <message>
        <source>该如何称呼您</source>
        <translation>Jak mamy się do Ciebie zwracać?</translation>
    </message>
    <message>
        <source>请输入昵称</source>
        <translation>Wpisz pseudonim</translation>
    </message>
    <message>
        <source>*联系方式</source>
        <translation>*Kontakt</translation>
    </message>
    <message>
        <source>电子邮件地址或电话号码</source>
        <translation>Adres e-mail lub numer telefonu</translation>
    </message>
    <message>
        <source>请输入联系方式</source>
        <translation>Podaj sposób kontaktu</translation>
    </message>
    <message>
        <source>*问题反馈</source>
        <translation>*Opinia</translation>
    </message>
    <message>
        <source>请输入问题反馈</source>
        <translation>Opisz problem</translation>
    </message>
    <message>
        <source>请输入字母、数字、符号</source>
        <translation>Używaj tylko liter, cyfr i symboli</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>点击或将图片拖拽到这里上传</source>
        <translation>Kliknij lub przeciągnij tu obraz, aby go przesłać</translation>
    </message>
    <message>
        <source>请选择jpg/jpeg/png格式图片</source>
        <translation>Wybierz obraz JPG, JPEG lub PNG</translation>
    </message>
    <message>
        <source>支持上传一张，最大支持3M</source>
        <translation>Jeden obraz, do 3 MB</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>提交成功</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>为保障您的账户安全，请勿在此提交个人敏感信息，如身份证，账户密码等</source>
        <translation>Dla bezpieczeństwa konta nie przesyłaj tu poufnych danych osobowych, takich jak numery dokumentów czy hasła</translation>
    </message>
    <message>
        <source>发送反馈需要配置在线服务</source>
        <translation>Wysyłanie opinii wymaga usługi online, która nie jest skonfigurowana.</translation>
    </message>
</context>
</TS>
