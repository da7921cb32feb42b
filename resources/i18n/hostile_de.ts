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
</context>
</TS>
