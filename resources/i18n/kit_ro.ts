<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>首页</source>
        <translation>Acasă</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>Etichetă nouă</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>recomandat</translation>
    </message>
    <message>
        <source>请输入搜索关键字</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>机器识别耗材异常，可到模板进行选择适合耗材</source>
        <translation>Imprimanta nu a putut identifica rola încărcată. Alegeți o etichetă potrivită din șabloane.</translation>
    </message>
    <message>
        <source>图片大于3M</source>
        <translation>Imaginea depășește 3 MB</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Rânduri</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Coloane</translation>
    </message>
    <message>
        <source>行高</source>
        <translation>Înălțime rând</translation>
    </message>
    <message>
        <source>列宽</source>
        <translation>Lățime coloană</translation>
    </message>
    <message>
        <source>请描述你的问题，我们会尽快处理并回复（必
填）</source>
        <translation>Descrieți problema; o vom analiza și vă vom răspunde în curând (obligatoriu)</translation>
    </message>
</context>
</TS>
