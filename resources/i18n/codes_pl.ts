<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>条码</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>条码数据</source>
        <translation>Dane kodu kreskowego</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Pokaż tekst</translation>
    </message>
    <message>
        <source>上方</source>
        <translation>Nad kodem</translation>
    </message>
    <message>
        <source>下方</source>
        <translation>Pod kodem</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Domyślnie</translation>
    </message>
    <message>
        <source>磅</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>字符</source>
        <translation>znaków</translation>
    </message>
    <message>
        <source>无效数据</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Kod 2D</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>电子邮件</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>短信</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>固定数据</source>
        <translation>Stałe dane</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Numer kolejny</translation>
    </message>
    <message>
        <source>电话号码</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>电子邮件地址</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>名（必填）</source>
        <translation>Imię (wymagane)</translation>
    </message>
    <message>
        <source>姓（必填）</source>
        <translation>Nazwisko (wymagane)</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Format daty</translation>
    </message>
    <message>
        <source>时间格式</source>
        <translation>Format godziny</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
</context>
</TS>
