<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>插入</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Obrazovku se nepodařilo zachytit.</translation>
    </message>
    <message>
        <source>拖动鼠标选择区域，回车或双击插入，Esc取消</source>
        <translation>Tažením vyberte oblast. Enter nebo dvojklik ji vloží, Esc zruší.</translation>
    </message>
</context>
</TS>
