<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完，文件可能已损坏。</source>
        <translation>Não foi possível ler o ficheiro PDF em %1 segundos; pode estar danificado.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Não foi possível iniciar o leitor de PDF: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>A abrir a etiqueta… %1%</translation>
    </message>
</context>
</TS>
