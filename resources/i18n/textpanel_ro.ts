<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>自动适应</source>
        <translation>Potrivire automată</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Lățime caractere</translation>
    </message>
    <message>
        <source>字符高度</source>
        <translation>Înălțime caractere</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Spațiere caractere</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Spațiere rânduri</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Niciunul</translation>
    </message>
    <message>
        <source>首行缩进</source>
        <translation>Indentare primul rând</translation>
    </message>
    <message>
        <source>悬挂缩进</source>
        <translation>Indentare agățată</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Indentare</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Culoare text</translation>
    </message>
    <message>
        <source>填充颜色</source>
        <translation>Culoare de umplere</translation>
    </message>
    <message>
        <source>一键反白</source>
        <translation>Inversează</translation>
    </message>
    <message>
        <source>显示边框</source>
        <translation>Afișează chenarul</translation>
    </message>
    <message>
        <source>隐藏空白行</source>
        <translation>Ascunde rândurile goale</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Culoare chenar</translation>
    </message>
    <message>
        <source>单元格</source>
        <translation>Celulă</translation>
    </message>
    <message>
        <source>标签颜色</source>
        <translation>Culori etichetă</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
</context>
</TS>
