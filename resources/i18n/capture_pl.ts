<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>插入</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Nie udało się przechwycić ekranu.</translation>
    </message>
    <message>
        <source>拖动鼠标选择区域，回车或双击插入，Esc取消</source>
        <translation>Przeciągnij, aby zaznaczyć obszar. Enter lub dwukrotne kliknięcie wstawia go, Esc anuluje.</translation>
    </message>
</context>
</TS>
