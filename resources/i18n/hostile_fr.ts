<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完，文件可能已损坏。</source>
        <translation>Le fichier PDF n’a pas pu être lu en %1 secondes ; il est peut-être endommagé.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Le lecteur PDF n’a pas pu être démarré : %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Ouverture de l’étiquette… %1%</translation>
    </message>
</context>
</TS>
