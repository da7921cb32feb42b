<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>条码</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>条码数据</source>
        <translation>Dati del codice a barre</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <source>上方</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>下方</source>
        <translation>Sotto</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>磅</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>字符</source>
        <translation>caratteri</translation>
    </message>
    <message>
        <source>无效数据</source>
        <translation>Dati non validi</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Codice 2D</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telefono</translation>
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
        <translation>Pagina web</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>固定数据</source>
        <translation>Dati fissi</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>电话号码</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>电子邮件地址</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>名（必填）</source>
        <translation>Nome (obbligatorio)</translation>
    </message>
    <message>
        <source>姓（必填）</source>
        <translation>Cognome (obbligatorio)</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>时间格式</source>
        <translation>Formato ora</translation>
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
