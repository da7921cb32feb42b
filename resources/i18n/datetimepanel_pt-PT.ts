<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>短日期格式</source>
        <translation>Formato de data curto</translation>
    </message>
    <message>
        <source>长日期格式</source>
        <translation>Formato de data longo</translation>
    </message>
    <message>
        <source>短时间格式</source>
        <translation>Formato de hora curto</translation>
    </message>
    <message>
        <source>长时间格式</source>
        <translation>Formato de hora longo</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>选择今天</source>
        <translation>Escolher hoje</translation>
    </message>
    <message>
        <source>添加前缀</source>
        <translation>Adicionar prefixo</translation>
    </message>
    <message>
        <source>添加后缀</source>
        <translation>Adicionar sufixo</translation>
    </message>
    <message>
        <source>自定义日期时间格式</source>
        <translation>Formato de data/hora personalizado</translation>
    </message>
    <message>
        <source>无法识别此日期时间格式</source>
        <translation>Este formato de data/hora não pode ser usado</translation>
    </message>
    <message>
        <source>选择日期</source>
        <translation>Escolher uma data</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>上一月</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>下一月</source>
        <translation>Mês seguinte</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>Ano seguinte</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Se</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Te</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Qa</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Qi</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Sx</translation>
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
        <translation>Mostrar data</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>Mostrar hora</translation>
    </message>
    <message>
        <source>修改日期时间</source>
        <translation>Definir data e hora</translation>
    </message>
</context>
</TS>
