<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法恢复标签</source>
        <translation>Impossibile ripristinare l’etichetta</translation>
    </message>
    <message>
        <source>Tabrino 意外退出时保存的标签副本已损坏，无法打开。您自己的标签文件没有改动。</source>
        <translation>La copia dell’etichetta conservata quando Tabrino si è chiuso in modo imprevisto è danneggiata e non può essere aperta. Il tuo file dell’etichetta non è stato modificato.</translation>
    </message>
</context>
</TS>
