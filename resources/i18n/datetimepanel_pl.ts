<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>短日期格式</source>
        <translation>Krótki format daty</translation>
    </message>
    <message>
        <source>长日期格式</source>
        <translation>Długi format daty</translation>
    </message>
    <message>
        <source>短时间格式</source>
        <translation>Krótki format godziny</translation>
    </message>
    <message>
        <source>长时间格式</source>
        <translation>Długi format godziny</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>选择今天</source>
        <translation>Wybierz dzisiaj</translation>
    </message>
    <message>
        <source>添加前缀</source>
        <translation>Dodaj prefiks</translation>
    </message>
    <message>
        <source>添加后缀</source>
        <translation>Dodaj sufiks</translation>
    </message>
    <message>
        <source>自定义日期时间格式</source>
        <translation>Własny format daty i godziny</translation>
    </message>
    <message>
        <source>无法识别此日期时间格式</source>
        <translation>Tego formatu daty i godziny nie można użyć</translation>
    </message>
    <message>
        <source>选择日期</source>
        <translation>Wybierz datę</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>Poprzedni rok</translation>
    </message>
    <message>
        <source>上一月</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>下一月</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>Następny rok</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>So</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>小时列</source>
        <translation>Godziny</translation>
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
        <translation>Pokaż datę</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>Pokaż godzinę</translation>
    </message>
    <message>
        <source>修改日期时间</source>
        <translation>Ustaw datę i godzinę</translation>
    </message>
</context>
</TS>
