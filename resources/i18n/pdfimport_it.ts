<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>裁剪PDF</source>
        <translation>Ritaglia PDF</translation>
    </message>
    <message>
        <source>LTL/Product PDF文件</source>
        <translation>LTL/Product file PDF</translation>
    </message>
    <message>
        <source>4*4标准快递面单</source>
        <translation>Etichetta di spedizione standard 4×4 in</translation>
    </message>
    <message>
        <source>4*6标准快递面单</source>
        <translation>Etichetta di spedizione standard 4×6 in</translation>
    </message>
    <message>
        <source>4*8标准快递面单</source>
        <translation>Etichetta di spedizione standard 4×8 in</translation>
    </message>
    <message>
        <source>请选择PDF样式</source>
        <translation>Scegli lo stile del PDF</translation>
    </message>
    <message>
        <source>选择PDF样式</source>
        <translation>Scegli stile PDF</translation>
    </message>
    <message>
        <source>请设置标签属性</source>
        <translation>Imposta le proprietà dell'etichetta</translation>
    </message>
    <message>
        <source>标签方向</source>
        <translation>Direzione dell'etichetta</translation>
    </message>
    <message>
        <source>内容方向</source>
        <translation>Direzione del contenuto</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>所选文件中没有可导入的页面。</source>
        <translation>I file scelti non hanno pagine importabili.</translation>
    </message>
    <message>
        <source>以下文件未能导入：</source>
        <translation>Non è stato possibile importare questi file:</translation>
    </message>
</context>
</TS>
