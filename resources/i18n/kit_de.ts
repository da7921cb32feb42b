<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>首页</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>Neues Etikett</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>empfohlen</translation>
    </message>
    <message>
        <source>请输入搜索关键字</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>机器识别耗材异常，可到模板进行选择适合耗材</source>
        <translation>Der Drucker konnte die eingelegte Rolle nicht erkennen. Wählen Sie ein passendes Etikett in den Vorlagen.</translation>
    </message>
    <message>
        <source>图片大于3M</source>
        <translation>Das Bild ist größer als 3 MB</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>行高</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>列宽</source>
        <translation>Spaltenbreite</translation>
    </message>
    <message>
        <source>请描述你的问题，我们会尽快处理并回复（必
填）</source>
        <translation>Beschreiben Sie Ihr Problem; wir sehen es uns an und antworten bald (Pflichtfeld)</translation>
    </message>
</context>
</TS>
