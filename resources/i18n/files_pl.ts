<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Nie udało się zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>无法生成图片。</source>
        <translation>Nie udało się utworzyć obrazu.</translation>
    </message>
    <message>
        <source>PDF文件太大（%1 MB），最多可打开%2 MB。</source>
        <translation>Plik PDF jest za duży (%1 MB); można otwierać pliki do %2 MB.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>正在读取PDF文件… %1%</source>
        <translation>Odczytywanie pliku PDF… %1%</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>所有支持的文件</source>
        <translation>Wszystkie obsługiwane pliki</translation>
    </message>
</context>
</TS>
