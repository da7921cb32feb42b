<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>„%1“ nelze uložit: %2</translation>
    </message>
    <message>
        <source>无法生成图片。</source>
        <translation>Obrázek se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>PDF文件太大（%1 MB），最多可打开%2 MB。</source>
        <translation>Soubor PDF je příliš velký (%1 MB); otevřít lze soubory do %2 MB.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Soubor nelze přečíst: %1</translation>
    </message>
    <message>
        <source>正在读取PDF文件… %1%</source>
        <translation>Načítání souboru PDF… %1%</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>所有支持的文件</source>
        <translation>Všechny podporované soubory</translation>
    </message>
</context>
</TS>
