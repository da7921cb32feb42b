<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>没有可导出的页面</source>
        <translation>Non è stato possibile disegnare alcuna pagina dell'etichetta per l'esportazione.</translation>
    </message>
    <message>
        <source>文件无法写入</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>页面图片无法读取</source>
        <translation>Impossibile leggere l'immagine di una pagina.</translation>
    </message>
</context>
</TS>
