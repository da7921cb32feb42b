<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>边框大小</source>
        <translation>Dimensione bordo</translation>
    </message>
    <message>
        <source>自动适配标签边缘</source>
        <translation>Adatta ai bordi</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>标签的高度放不下更多的行</source>
        <translation>L'etichetta non è abbastanza alta per altre righe</translation>
    </message>
    <message>
        <source>标签的宽度放不下更多的列</source>
        <translation>L'etichetta non è abbastanza larga per altre colonne</translation>
    </message>
    <message>
        <source>标签的大小不允许更大的值</source>
        <translation>Le dimensioni dell'etichetta non consentono un valore maggiore</translation>
    </message>
</context>
</TS>
