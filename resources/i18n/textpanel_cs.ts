<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>自动适应</source>
        <translation>Automaticky přizpůsobit</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Šířka znaků</translation>
    </message>
    <message>
        <source>字符高度</source>
        <translation>Výška znaků</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Mezery mezi znaky</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Řádkování</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>首行缩进</source>
        <translation>Odsazení prvního řádku</translation>
    </message>
    <message>
        <source>悬挂缩进</source>
        <translation>Předsazení</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Odsazení</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Barva textu</translation>
    </message>
    <message>
        <source>填充颜色</source>
        <translation>Barva výplně</translation>
    </message>
    <message>
        <source>一键反白</source>
        <translation>Invertovat</translation>
    </message>
    <message>
        <source>显示边框</source>
        <translation>Zobrazit ohraničení</translation>
    </message>
    <message>
        <source>隐藏空白行</source>
        <translation>Skrýt prázdné řádky</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Barva ohraničení</translation>
    </message>
    <message>
        <source>单元格</source>
        <translation>Buňka</translation>
    </message>
    <message>
        <source>标签颜色</source>
        <translation>Barvy štítku</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Průhledná</translation>
    </message>
</context>
</TS>
