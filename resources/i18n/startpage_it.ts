<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>模板</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>欢迎使用 Tabrino</source>
        <translation>Benvenuto in Tabrino</translation>
    </message>
    <message>
        <source>最近使用项</source>
        <translation>Usati di recente</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Gestisci</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>文件已经损坏</source>
        <translation>Il file è danneggiato.</translation>
    </message>
    <message>
        <source>文件已经被删除或者移动到其他文件夹</source>
        <translation>Il file è stato eliminato o spostato in un'altra cartella.</translation>
    </message>
    <message>
        <source>该功能不提供给557使用</source>
        <translation>Questa funzione non è disponibile per il modello 557.</translation>
    </message>
</context>
</TS>
