<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>短日期格式</source>
        <translation>Krátký formát data</translation>
    </message>
    <message>
        <source>长日期格式</source>
        <translation>Dlouhý formát data</translation>
    </message>
    <message>
        <source>短时间格式</source>
        <translation>Krátký formát času</translation>
    </message>
    <message>
        <source>长时间格式</source>
        <translation>Dlouhý formát času</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>选择今天</source>
        <translation>Vybrat dnešek</translation>
    </message>
    <message>
        <source>添加前缀</source>
        <translation>Přidat předponu</translation>
    </message>
    <message>
        <source>添加后缀</source>
        <translation>Přidat příponu</translation>
    </message>
    <message>
        <source>自定义日期时间格式</source>
        <translation>Vlastní formát data a času</translation>
    </message>
    <message>
        <source>无法识别此日期时间格式</source>
        <translation>Tento formát data a času nelze použít</translation>
    </message>
    <message>
        <source>选择日期</source>
        <translation>Vybrat datum</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>Předchozí rok</translation>
    </message>
    <message>
        <source>上一月</source>
        <translation>Předchozí měsíc</translation>
    </message>
    <message>
        <source>下一月</source>
        <translation>Další měsíc</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>Další rok</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Út</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>St</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Čt</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Pá</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>So</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>小时列</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>分钟列</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>秒列</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>显示日期</source>
        <translation>Zobrazit datum</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>Zobrazit čas</translation>
    </message>
    <message>
        <source>修改日期时间</source>
        <translation>Nastavit datum a čas</translation>
    </message>
</context>
</TS>
