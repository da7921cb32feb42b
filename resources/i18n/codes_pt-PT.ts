<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>条码</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>条码数据</source>
        <translation>Dados do código de barras</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>上方</source>
        <translation>Acima</translation>
    </message>
    <message>
        <source>下方</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>磅</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>字符</source>
        <translation>carateres</translation>
    </message>
    <message>
        <source>无效数据</source>
        <translation>Dados inválidos</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Código 2D</translation>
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
        <translation>Texto</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telefone</translation>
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
        <translation>Página web</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>固定数据</source>
        <translation>Dados fixos</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>电话号码</source>
        <translation>Número de telefone</translation>
    </message>
    <message>
        <source>电子邮件地址</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>名（必填）</source>
        <translation>Nome próprio (obrigatório)</translation>
    </message>
    <message>
        <source>姓（必填）</source>
        <translation>Apelido (obrigatório)</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Morada</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Formato de data</translation>
    </message>
    <message>
        <source>时间格式</source>
        <translation>Formato de hora</translation>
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
