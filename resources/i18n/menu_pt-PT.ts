<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>没有可导出的页面</source>
        <translation>Não foi possível desenhar nenhuma página da etiqueta para exportar.</translation>
    </message>
    <message>
        <source>文件无法写入</source>
        <translation>Não foi possível escrever o ficheiro.</translation>
    </message>
    <message>
        <source>页面图片无法读取</source>
        <translation>Não foi possível ler a imagem de uma página.</translation>
    </message>
</context>
</TS>
