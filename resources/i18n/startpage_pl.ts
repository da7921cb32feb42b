<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>模板</source>
        <translation>Szablony</translation>
    </message>
    <message>
        <source>欢迎使用 Tabrino</source>
        <translation>Witamy w Tabrino</translation>
    </message>
    <message>
        <source>最近使用项</source>
        <translation>Ostatnio używane</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Zarządzaj</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Nie udało się otworzyć</translation>
    </message>
    <message>
        <source>文件已经损坏</source>
        <translation>Plik jest uszkodzony.</translation>
    </message>
    <message>
        <source>文件已经被删除或者移动到其他文件夹</source>
        <translation>Plik został usunięty lub przeniesiony do innego folderu.</translation>
    </message>
    <message>
        <source>该功能不提供给557使用</source>
        <translation>Ta funkcja nie jest dostępna dla 557.</translation>
    </message>
</context>
</TS>
