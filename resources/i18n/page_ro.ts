<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Pictogramă</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Formă</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Dată și oră</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Contor</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Chenar</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Deschide imagine…</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captură de ecran</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>Biblioteca de pictograme nu este încă disponibilă.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Imaginea nu poate fi citită.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Eșec</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Salvați fișierul curent?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Nu salva</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Renunță</translation>
    </message>
</context>
</TS>
