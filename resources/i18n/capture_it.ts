<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>插入</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Impossibile catturare lo schermo.</translation>
    </message>
    <message>
        <source>拖动鼠标选择区域，回车或双击插入，Esc取消</source>
        <translation>Trascina per selezionare un’area. Invio o doppio clic la inserisce, Esc annulla.</translation>
    </message>
</context>
</TS>
