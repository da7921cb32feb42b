<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt-PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件</source>
        <translation>Ficheiro PDF</translation>
    </message>
    <message>
        <source>裁剪PDF</source>
        <translation>Recortar PDF</translation>
    </message>
    <message>
        <source>LTL/Product PDF文件</source>
        <translation>LTL/Product ficheiro PDF</translation>
    </message>
    <message>
        <source>4*4标准快递面单</source>
        <translation>Etiqueta de envio padrão 4×4 pol.</translation>
    </message>
    <message>
        <source>4*6标准快递面单</source>
        <translation>Etiqueta de envio padrão 4×6 pol.</translation>
    </message>
    <message>
        <source>4*8标准快递面单</source>
        <translation>Etiqueta de envio padrão 4×8 pol.</translation>
    </message>
    <message>
        <source>请选择PDF样式</source>
        <translation>Escolha o estilo do PDF</translation>
    </message>
    <message>
        <source>选择PDF样式</source>
        <translation>Escolher estilo do PDF</translation>
    </message>
    <message>
        <source>请设置标签属性</source>
        <translation>Defina as propriedades da etiqueta</translation>
    </message>
    <message>
        <source>标签方向</source>
        <translation>Direção da etiqueta</translation>
    </message>
    <message>
        <source>内容方向</source>
        <translation>Direção do conteúdo</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>所选文件中没有可导入的页面。</source>
        <translation>Os ficheiros escolhidos não têm páginas que possam ser importadas.</translation>
    </message>
    <message>
        <source>以下文件未能导入：</source>
        <translation>Não foi possível importar estes ficheiros:</translation>
    </message>
</context>
</TS>
