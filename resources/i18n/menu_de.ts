<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>没有可导出的页面</source>
        <translation>Keine Seite des Etiketts konnte für den Export gezeichnet werden.</translation>
    </message>
    <message>
        <source>文件无法写入</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>页面图片无法读取</source>
        <translation>Ein Seitenbild konnte nicht gelesen werden.</translation>
    </message>
</context>
</TS>
