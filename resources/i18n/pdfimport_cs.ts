<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件</source>
        <translation>Soubor PDF</translation>
    </message>
    <message>
        <source>裁剪PDF</source>
        <translation>Oříznout PDF</translation>
    </message>
    <message>
        <source>LTL/Product PDF文件</source>
        <translation>LTL/Product soubor PDF</translation>
    </message>
    <message>
        <source>4*4标准快递面单</source>
        <translation>Standardní přepravní štítek 4×4 palce</translation>
    </message>
    <message>
        <source>4*6标准快递面单</source>
        <translation>Standardní přepravní štítek 4×6 palců</translation>
    </message>
    <message>
        <source>4*8标准快递面单</source>
        <translation>Standardní přepravní štítek 4×8 palců</translation>
    </message>
    <message>
        <source>请选择PDF样式</source>
        <translation>Vyberte styl PDF</translation>
    </message>
    <message>
        <source>选择PDF样式</source>
        <translation>Výběr stylu PDF</translation>
    </message>
    <message>
        <source>请设置标签属性</source>
        <translation>Nastavte vlastnosti štítku</translation>
    </message>
    <message>
        <source>标签方向</source>
        <translation>Směr štítku</translation>
    </message>
    <message>
        <source>内容方向</source>
        <translation>Směr obsahu</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>所选文件中没有可导入的页面。</source>
        <translation>Vybrané soubory nemají žádné stránky k importu.</translation>
    </message>
    <message>
        <source>以下文件未能导入：</source>
        <translation>Tyto soubory se nepodařilo importovat:</translation>
    </message>
</context>
</TS>
