<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>短日期格式</source>
        <translation>Formato de fecha corto</translation>
    </message>
    <message>
        <source>长日期格式</source>
        <translation>Formato de fecha largo</translation>
    </message>
    <message>
        <source>短时间格式</source>
        <translation>Formato de hora corto</translation>
    </message>
    <message>
        <source>长时间格式</source>
        <translation>Formato de hora largo</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>选择今天</source>
        <translation>Elegir hoy</translation>
    </message>
    <message>
        <source>添加前缀</source>
        <translation>Añadir prefijo</translation>
    </message>
    <message>
        <source>添加后缀</source>
        <translation>Añadir sufijo</translation>
    </message>
    <message>
        <source>自定义日期时间格式</source>
        <translation>Formato de fecha/hora personalizado</translation>
    </message>
    <message>
        <source>无法识别此日期时间格式</source>
        <translation>Este formato de fecha/hora no se puede usar</translation>
    </message>
    <message>
        <source>选择日期</source>
        <translation>Elegir una fecha</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>上一月</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>下一月</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Ju</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sá</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>小时列</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>分钟列</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>秒列</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>显示日期</source>
        <translation>Mostrar fecha</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>Mostrar hora</translation>
    </message>
    <message>
        <source>修改日期时间</source>
        <translation>Fijar fecha y hora</translation>
    </message>
</context>
</TS>
