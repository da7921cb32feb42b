<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完，文件可能已损坏。</source>
        <translation>Die PDF-Datei konnte nicht innerhalb von %1 Sekunden gelesen werden; sie ist möglicherweise beschädigt.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Das PDF-Leseprogramm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Etikett wird geöffnet… %1%</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>„%1“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>替换原文件会丢失元素</source>
        <translation>Beim Ersetzen der Originaldatei gehen Elemente verloren</translation>
    </message>
    <message>
        <source>“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。</source>
        <translation>„%1“ enthält %2 Elemente, die nicht geöffnet werden konnten. Wenn Sie die Datei durch dieses Etikett ersetzen, bleiben nur die %3 geöffneten Elemente erhalten; die anderen %2 werden aus der Datei gelöscht.</translation>
    </message>
    <message>
        <source>另存为新文件</source>
        <translation>Als neue Datei speichern</translation>
    </message>
    <message>
        <source>替换并删除%1个元素</source>
        <translation>Ersetzen und %1 Elemente löschen</translation>
    </message>
</context>
</TS>
