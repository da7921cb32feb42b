<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>裁剪PDF</source>
        <translation>PDF zuschneiden</translation>
    </message>
    <message>
        <source>LTL/Product PDF文件</source>
        <translation>LTL/Product PDF-Datei</translation>
    </message>
    <message>
        <source>4*4标准快递面单</source>
        <translation>4×4-Zoll-Standardversandetikett</translation>
    </message>
    <message>
        <source>4*6标准快递面单</source>
        <translation>4×6-Zoll-Standardversandetikett</translation>
    </message>
    <message>
        <source>4*8标准快递面单</source>
        <translation>4×8-Zoll-Standardversandetikett</translation>
    </message>
    <message>
        <source>请选择PDF样式</source>
        <translation>Bitte wählen Sie den PDF-Stil</translation>
    </message>
    <message>
        <source>选择PDF样式</source>
        <translation>PDF-Stil wählen</translation>
    </message>
    <message>
        <source>请设置标签属性</source>
        <translation>Bitte legen Sie die Etiketteneigenschaften fest</translation>
    </message>
    <message>
        <source>标签方向</source>
        <translation>Etikettenausrichtung</translation>
    </message>
    <message>
        <source>内容方向</source>
        <translation>Inhaltsausrichtung</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>所选文件中没有可导入的页面。</source>
        <translation>Die gewählten Dateien enthalten keine importierbaren Seiten.</translation>
    </message>
    <message>
        <source>以下文件未能导入：</source>
        <translation>Diese Dateien konnten nicht importiert werden:</translation>
    </message>
</context>
</TS>
