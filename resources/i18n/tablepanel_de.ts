<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>边框大小</source>
        <translation>Rahmengröße</translation>
    </message>
    <message>
        <source>自动适配标签边缘</source>
        <translation>An Ränder anpassen</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>标签的高度放不下更多的行</source>
        <translation>Das Etikett ist für weitere Zeilen nicht hoch genug</translation>
    </message>
    <message>
        <source>标签的宽度放不下更多的列</source>
        <translation>Das Etikett ist für weitere Spalten nicht breit genug</translation>
    </message>
    <message>
        <source>标签的大小不允许更大的值</source>
        <translation>Die Etikettengröße erlaubt keinen größeren Wert</translation>
    </message>
</context>
</TS>
