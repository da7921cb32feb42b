<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>自动适应</source>
        <translation>Auto-dopasowanie</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Szerokość znaków</translation>
    </message>
    <message>
        <source>字符高度</source>
        <translation>Wysokość znaków</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Odstępy między znakami</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Interlinia</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>首行缩进</source>
        <translation>Wcięcie pierwszego wiersza</translation>
    </message>
    <message>
        <source>悬挂缩进</source>
        <translation>Wysunięcie</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Wcięcie</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>填充颜色</source>
        <translation>Kolor wypełnienia</translation>
    </message>
    <message>
        <source>一键反白</source>
        <translation>Odwróć kolory</translation>
    </message>
    <message>
        <source>显示边框</source>
        <translation>Pokaż obramowanie</translation>
    </message>
    <message>
        <source>隐藏空白行</source>
        <translation>Ukryj puste wiersze</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Kolor obramowania</translation>
    </message>
    <message>
        <source>单元格</source>
        <translation>Komórka</translation>
    </message>
    <message>
        <source>标签颜色</source>
        <translation>Kolory etykiety</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Przezroczysty</translation>
    </message>
</context>
</TS>
