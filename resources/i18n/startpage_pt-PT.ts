<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>模板</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>欢迎使用 Tabrino</source>
        <translation>Bem-vindo ao Tabrino</translation>
    </message>
    <message>
        <source>最近使用项</source>
        <translation>Utilizados recentemente</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Gerir</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <source>文件已经损坏</source>
        <translation>O ficheiro está danificado.</translation>
    </message>
    <message>
        <source>文件已经被删除或者移动到其他文件夹</source>
        <translation>O ficheiro foi eliminado ou movido para outra pasta.</translation>
    </message>
    <message>
        <source>该功能不提供给557使用</source>
        <translation>Esta funcionalidade não está disponível para o modelo 557.</translation>
    </message>
</context>
</TS>
