<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>没有可导出的页面</source>
        <translation>Nie udało się narysować żadnej strony etykiety do eksportu.</translation>
    </message>
    <message>
        <source>文件无法写入</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>页面图片无法读取</source>
        <translation>Nie udało się odczytać obrazu strony.</translation>
    </message>
</context>
</TS>
