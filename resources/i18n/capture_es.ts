<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>插入</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>No se pudo capturar la pantalla.</translation>
    </message>
    <message>
        <source>拖动鼠标选择区域，回车或双击插入，Esc取消</source>
        <translation>Arrastre para seleccionar un área. Intro o doble clic la inserta; Esc cancela.</translation>
    </message>
</context>
</TS>
