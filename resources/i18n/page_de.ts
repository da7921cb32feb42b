<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>Die Symbolbibliothek ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Das Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Aktuelle Datei speichern?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Spalte löschen</translation>
    </message>
    <message>
        <source>上方插入行</source>
        <translation>Zeile darüber einfügen</translation>
    </message>
    <message>
        <source>左侧插入列</source>
        <translation>Spalte links einfügen</translation>
    </message>
    <message>
        <source>合并单元格</source>
        <translation>Zellen verbinden</translation>
    </message>
    <message>
        <source>拆分单元格</source>
        <translation>Zellen teilen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>顶端</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>底端</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>对齐到标签</source>
        <translation>Am Etikett ausrichten</translation>
    </message>
    <message>
        <source>对齐对象</source>
        <translation>Objekte ausrichten</translation>
    </message>
    <message>
        <source>排列</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>前置</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>后置</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>新建%1(Command+N)</source>
        <translation>Neu%1(Strg+N)</translation>
    </message>
    <message>
        <source>打开%1(Command+O)</source>
        <translation>Öffnen%1(Strg+O)</translation>
    </message>
    <message>
        <source>保存%1(Command+S)</source>
        <translation>Speichern%1(Strg+S)</translation>
    </message>
    <message>
        <source>撤销%1(Command+Z)</source>
        <translation>Rückgängig%1(Strg+Z)</translation>
    </message>
    <message>
        <source>恢复%1(Command+Y)</source>
        <translation>Wiederholen%1(Strg+Y)</translation>
    </message>
    <message>
        <source>适应设计区域%1(Command+0)</source>
        <translation>An Designbereich anpassen%1(Strg+0)</translation>
    </message>
    <message>
        <source>100% (Command +  l)</source>
        <translation>100% (Strg+1)</translation>
    </message>
    <message>
        <source>查看数据</source>
        <translation>Daten anzeigen</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>出纸方向</source>
        <translation>Ausgaberichtung</translation>
    </message>
    <message>
        <source>封面保存失败</source>
        <translation>Das Vorschaubild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Der Export ist fehlgeschlagen.</translation>
    </message>
</context>
</TS>
