<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完，文件可能已损坏。</source>
        <translation>Soubor PDF se nepodařilo přečíst do %1 s; může být poškozený.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Čtečku PDF se nepodařilo spustit: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Otevírání štítku… %1%</translation>
    </message>
</context>
</TS>
