<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>首页</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>Nowa etykieta</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>zalecane</translation>
    </message>
    <message>
        <source>请输入搜索关键字</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>机器识别耗材异常，可到模板进行选择适合耗材</source>
        <translation>Drukarka nie rozpoznała załadowanej rolki. Wybierz pasującą etykietę w szablonach.</translation>
    </message>
    <message>
        <source>图片大于3M</source>
        <translation>Obraz jest większy niż 3 MB</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>行高</source>
        <translation>Wysokość wiersza</translation>
    </message>
    <message>
        <source>列宽</source>
        <translation>Szerokość kolumny</translation>
    </message>
    <message>
        <source>请描述你的问题，我们会尽快处理并回复（必
填）</source>
        <translation>Opisz problem – przyjrzymy się mu i wkrótce odpowiemy (wymagane)</translation>
    </message>
</context>
</TS>
