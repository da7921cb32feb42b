<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>浏览</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>屏幕抓取</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>隐藏当前屏幕截图</source>
        <translation>Ocultar e capturar</translation>
    </message>
    <message>
        <source>图片效果</source>
        <translation>Efeito de imagem</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>图片文件太大</source>
        <translation>O ficheiro de imagem é demasiado grande.</translation>
    </message>
    <message>
        <source>图片尺寸太大</source>
        <translation>A imagem é demasiado grande para ser aberta.</translation>
    </message>
</context>
</TS>
