<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>插入</source>
        <translation>Inserare</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Ecranul nu a putut fi capturat.</translation>
    </message>
    <message>
        <source>拖动鼠标选择区域，回车或双击插入，Esc取消</source>
        <translation>Trageți pentru a selecta o zonă. Enter sau dublu clic o inserează, Esc anulează.</translation>
    </message>
</context>
</TS>
