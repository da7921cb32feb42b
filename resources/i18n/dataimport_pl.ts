<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>最近使用</source>
        <translation>Ostatnio używane</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>文件大小不能大于10MB</source>
        <translation>Plik nie może być większy niż 10 MB</translation>
    </message>
    <message>
        <source>选择要导入的表和行</source>
        <translation>Wybierz arkusz i wiersze do importu</translation>
    </message>
    <message>
        <source>使用第一行作为列抬头</source>
        <translation>Użyj pierwszego wiersza jako tytułów kolumn</translation>
    </message>
</context>
</TS>
