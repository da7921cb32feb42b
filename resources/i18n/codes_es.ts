<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>条码</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>条码数据</source>
        <translation>Datos del código de barras</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>上方</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>下方</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>磅</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>字符</source>
        <translation>caracteres</translation>
    </message>
    <message>
        <source>无效数据</source>
        <translation>Datos no válidos</translation>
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
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>电子邮件</source>
        <translation>Correo electrónico</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>固定数据</source>
        <translation>Datos fijos</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>电话号码</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>电子邮件地址</source>
        <translation>Dirección de correo</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>名（必填）</source>
        <translation>Nombre (obligatorio)</translation>
    </message>
    <message>
        <source>姓（必填）</source>
        <translation>Apellidos (obligatorio)</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Formato de fecha</translation>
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
