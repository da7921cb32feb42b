<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完，文件可能已损坏。</source>
        <translation>Nie udało się odczytać pliku PDF w ciągu %1 s; plik może być uszkodzony.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Nie można uruchomić czytnika PDF: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Otwieranie etykiety… %1%</translation>
    </message>
</context>
</TS>
