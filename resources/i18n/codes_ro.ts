<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>条码</source>
        <translation>Cod de bare</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Proprietăți</translation>
    </message>
    <message>
        <source>条码数据</source>
        <translation>Datele codului de bare</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Afișează textul</translation>
    </message>
    <message>
        <source>上方</source>
        <translation>Deasupra</translation>
    </message>
    <message>
        <source>下方</source>
        <translation>Dedesubt</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>磅</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>字符</source>
        <translation>caractere</translation>
    </message>
    <message>
        <source>无效数据</source>
        <translation>Date nevalide</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Cod 2D</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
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
        <translation>Pagină web</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Oră</translation>
    </message>
    <message>
        <source>固定数据</source>
        <translation>Date fixe</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>电话号码</source>
        <translation>Număr de telefon</translation>
    </message>
    <message>
        <source>电子邮件地址</source>
        <translation>Adresă de e-mail</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>名（必填）</source>
        <translation>Prenume (obligatoriu)</translation>
    </message>
    <message>
        <source>姓（必填）</source>
        <translation>Nume (obligatoriu)</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Companie</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Format dată</translation>
    </message>
    <message>
        <source>时间格式</source>
        <translation>Format oră</translation>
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
