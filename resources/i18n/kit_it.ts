<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>首页</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>Nuova etichetta</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>consigliato</translation>
    </message>
    <message>
        <source>请输入搜索关键字</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>机器识别耗材异常，可到模板进行选择适合耗材</source>
        <translation>La stampante non è riuscita a identificare il rotolo caricato. Scegli un'etichetta adatta tra i modelli.</translation>
    </message>
    <message>
        <source>图片大于3M</source>
        <translation>L'immagine supera 3 MB</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>行高</source>
        <translation>Altezza riga</translation>
    </message>
    <message>
        <source>列宽</source>
        <translation>Larghezza colonna</translation>
    </message>
    <message>
        <source>请描述你的问题，我们会尽快处理并回复（必
填）</source>
        <translation>Descrivi il problema; lo esamineremo e ti risponderemo al più presto (obbligatorio)</translation>
    </message>
</context>
</TS>
