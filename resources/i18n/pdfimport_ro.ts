<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件</source>
        <translation>Fișier PDF</translation>
    </message>
    <message>
        <source>裁剪PDF</source>
        <translation>Decupare PDF</translation>
    </message>
    <message>
        <source>LTL/Product PDF文件</source>
        <translation>LTL/Product fișier PDF</translation>
    </message>
    <message>
        <source>4*4标准快递面单</source>
        <translation>Etichetă de expediere standard 4×4 in</translation>
    </message>
    <message>
        <source>4*6标准快递面单</source>
        <translation>Etichetă de expediere standard 4×6 in</translation>
    </message>
    <message>
        <source>4*8标准快递面单</source>
        <translation>Etichetă de expediere standard 4×8 in</translation>
    </message>
    <message>
        <source>请选择PDF样式</source>
        <translation>Alegeți stilul PDF</translation>
    </message>
    <message>
        <source>选择PDF样式</source>
        <translation>Alegere stil PDF</translation>
    </message>
    <message>
        <source>请设置标签属性</source>
        <translation>Setați proprietățile etichetei</translation>
    </message>
    <message>
        <source>标签方向</source>
        <translation>Direcția etichetei</translation>
    </message>
    <message>
        <source>内容方向</source>
        <translation>Direcția conținutului</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>所选文件中没有可导入的页面。</source>
        <translation>Fișierele alese nu au pagini care pot fi importate.</translation>
    </message>
    <message>
        <source>以下文件未能导入：</source>
        <translation>Aceste fișiere nu au putut fi importate:</translation>
    </message>
</context>
</TS>
