<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>浏览</source>
        <translation>Răsfoiește…</translation>
    </message>
    <message>
        <source>屏幕抓取</source>
        <translation>Captură de ecran</translation>
    </message>
    <message>
        <source>隐藏当前屏幕截图</source>
        <translation>Ascunde și capturează</translation>
    </message>
    <message>
        <source>图片效果</source>
        <translation>Efect imagine</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>图片文件太大</source>
        <translation>Fișierul imagine este prea mare.</translation>
    </message>
    <message>
        <source>图片尺寸太大</source>
        <translation>Imaginea este prea mare pentru a fi deschisă.</translation>
    </message>
</context>
</TS>
