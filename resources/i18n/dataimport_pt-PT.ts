<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt-PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>最近使用</source>
        <translation>Usados recentemente</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>文件大小不能大于10MB</source>
        <translation>O ficheiro não pode ter mais de 10 MB</translation>
    </message>
    <message>
        <source>选择要导入的表和行</source>
        <translation>Escolha a folha e as linhas a importar</translation>
    </message>
    <message>
        <source>使用第一行作为列抬头</source>
        <translation>Usar a primeira linha como títulos de coluna</translation>
    </message>
</context>
</TS>
