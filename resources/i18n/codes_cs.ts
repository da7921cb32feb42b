<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>条码</source>
        <translation>Čárový kód</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>条码数据</source>
        <translation>Data čárového kódu</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Zobrazit text</translation>
    </message>
    <message>
        <source>上方</source>
        <translation>Nad kódem</translation>
    </message>
    <message>
        <source>下方</source>
        <translation>Pod kódem</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>磅</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Rozvržení</translation>
    </message>
    <message>
        <source>字符</source>
        <translation>znaků</translation>
    </message>
    <message>
        <source>无效数据</source>
        <translation>Neplatná data</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2D kód</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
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
        <translation>Webová stránka</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>固定数据</source>
        <translation>Pevná data</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Pořadové číslo</translation>
    </message>
    <message>
        <source>电话号码</source>
        <translation>Telefonní číslo</translation>
    </message>
    <message>
        <source>电子邮件地址</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Předmět</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>名（必填）</source>
        <translation>Jméno (povinné)</translation>
    </message>
    <message>
        <source>姓（必填）</source>
        <translation>Příjmení (povinné)</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Společnost</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Formát data</translation>
    </message>
    <message>
        <source>时间格式</source>
        <translation>Formát času</translation>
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
