<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>没有可导出的页面</source>
        <translation>Pro export se nepodařilo vykreslit žádnou stránku štítku.</translation>
    </message>
    <message>
        <source>文件无法写入</source>
        <translation>Soubor se nepodařilo zapsat.</translation>
    </message>
    <message>
        <source>页面图片无法读取</source>
        <translation>Obrázek stránky se nepodařilo přečíst.</translation>
    </message>
</context>
</TS>
