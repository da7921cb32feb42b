<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件</source>
        <translation>Plik PDF</translation>
    </message>
    <message>
        <source>裁剪PDF</source>
        <translation>Przytnij PDF</translation>
    </message>
    <message>
        <source>LTL/Product PDF文件</source>
        <translation>LTL/Product plik PDF</translation>
    </message>
    <message>
        <source>4*4标准快递面单</source>
        <translation>Standardowa etykieta wysyłkowa 4×4 cale</translation>
    </message>
    <message>
        <source>4*6标准快递面单</source>
        <translation>Standardowa etykieta wysyłkowa 4×6 cali</translation>
    </message>
    <message>
        <source>4*8标准快递面单</source>
        <translation>Standardowa etykieta wysyłkowa 4×8 cali</translation>
    </message>
    <message>
        <source>请选择PDF样式</source>
        <translation>Wybierz styl PDF</translation>
    </message>
    <message>
        <source>选择PDF样式</source>
        <translation>Wybór stylu PDF</translation>
    </message>
    <message>
        <source>请设置标签属性</source>
        <translation>Ustaw właściwości etykiety</translation>
    </message>
    <message>
        <source>标签方向</source>
        <translation>Kierunek etykiety</translation>
    </message>
    <message>
        <source>内容方向</source>
        <translation>Kierunek zawartości</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>所选文件中没有可导入的页面。</source>
        <translation>Wybrane pliki nie zawierają stron do zaimportowania.</translation>
    </message>
    <message>
        <source>以下文件未能导入：</source>
        <translation>Nie udało się zaimportować tych plików:</translation>
    </message>
</context>
</TS>
