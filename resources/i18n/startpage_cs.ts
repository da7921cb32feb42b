<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>模板</source>
        <translation>Šablony</translation>
    </message>
    <message>
        <source>欢迎使用 Tabrino</source>
        <translation>Vítá vás Tabrino</translation>
    </message>
    <message>
        <source>最近使用项</source>
        <translation>Nedávno použité</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Spravovat</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Nelze otevřít</translation>
    </message>
    <message>
        <source>文件已经损坏</source>
        <translation>Soubor je poškozen.</translation>
    </message>
    <message>
        <source>文件已经被删除或者移动到其他文件夹</source>
        <translation>Soubor byl smazán nebo přesunut do jiné složky.</translation>
    </message>
    <message>
        <source>该功能不提供给557使用</source>
        <translation>Tato funkce není pro 557 k dispozici.</translation>
    </message>
</context>
</TS>
