<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Não foi possível guardar «%1»: %2</translation>
    </message>
    <message>
        <source>无法生成图片。</source>
        <translation>Não foi possível criar a imagem.</translation>
    </message>
    <message>
        <source>PDF文件太大（%1 MB），最多可打开%2 MB。</source>
        <translation>O ficheiro PDF é demasiado grande (%1 MB); podem ser abertos ficheiros até %2 MB.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Não é possível ler o ficheiro: %1</translation>
    </message>
    <message>
        <source>正在读取PDF文件… %1%</source>
        <translation>A ler o ficheiro PDF… %1%</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Escolher ficheiro</translation>
    </message>
    <message>
        <source>所有支持的文件</source>
        <translation>Todos os ficheiros suportados</translation>
    </message>
</context>
</TS>
