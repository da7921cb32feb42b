<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>浏览</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>屏幕抓取</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>隐藏当前屏幕截图</source>
        <translation>Ocultar y capturar</translation>
    </message>
    <message>
        <source>图片效果</source>
        <translation>Efecto de imagen</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>图片文件太大</source>
        <translation>El archivo de imagen es demasiado grande.</translation>
    </message>
    <message>
        <source>图片尺寸太大</source>
        <translation>La imagen es demasiado grande para abrirla.</translation>
    </message>
</context>
</TS>
