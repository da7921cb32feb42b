<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Tvar</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabulka</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Počítadlo</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Ohraničení</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Otevřít obrázek…</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>Knihovna ikon zatím není k dispozici.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Obrázek nelze přečíst.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Uložit aktuální soubor?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Neukládat</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
</context>
</TS>
