<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>首页</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>Nový štítek</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>doporučeno</translation>
    </message>
    <message>
        <source>请输入搜索关键字</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>机器识别耗材异常，可到模板进行选择适合耗材</source>
        <translation>Tiskárna nerozpoznala vloženou roli. Vyberte odpovídající štítek v šablonách.</translation>
    </message>
    <message>
        <source>图片大于3M</source>
        <translation>Obrázek je větší než 3 MB</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Řádky</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Sloupce</translation>
    </message>
    <message>
        <source>行高</source>
        <translation>Výška řádku</translation>
    </message>
    <message>
        <source>列宽</source>
        <translation>Šířka sloupce</translation>
    </message>
    <message>
        <source>请描述你的问题，我们会尽快处理并回复（必
填）</source>
        <translation>Popište svůj problém – podíváme se na něj a brzy odpovíme (povinné)</translation>
    </message>
</context>
</TS>
