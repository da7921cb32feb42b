<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>没有可导出的页面</source>
        <translation>Nicio pagină a etichetei nu a putut fi desenată pentru export.</translation>
    </message>
    <message>
        <source>文件无法写入</source>
        <translation>Fișierul nu a putut fi scris.</translation>
    </message>
    <message>
        <source>页面图片无法读取</source>
        <translation>Imaginea unei pagini nu a putut fi citită.</translation>
    </message>
</context>
</TS>
