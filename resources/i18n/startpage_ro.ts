<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>模板</source>
        <translation>Șabloane</translation>
    </message>
    <message>
        <source>欢迎使用 Tabrino</source>
        <translation>Bun venit în Tabrino</translation>
    </message>
    <message>
        <source>最近使用项</source>
        <translation>Utilizate recent</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Gestionează</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Nu s-a putut deschide</translation>
    </message>
    <message>
        <source>文件已经损坏</source>
        <translation>Fișierul este deteriorat.</translation>
    </message>
    <message>
        <source>文件已经被删除或者移动到其他文件夹</source>
        <translation>Fișierul a fost șters sau mutat în alt dosar.</translation>
    </message>
    <message>
        <source>该功能不提供给557使用</source>
        <translation>Această funcție nu este disponibilă pentru modelul 557.</translation>
    </message>
</context>
</TS>
