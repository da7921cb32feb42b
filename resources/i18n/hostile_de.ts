<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完。</source>
        <translation>Die PDF-Datei konnte nicht innerhalb von %1 Sekunden gelesen werden.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Das PDF-Leseprogramm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Etikett wird geöffnet… %1%</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>„%1“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>替换原文件会丢失元素</source>
        <translation>Beim Ersetzen der Originaldatei gehen Elemente verloren</translation>
    </message>
    <message>
        <source>“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。</source>
        <translation>„%1“ enthält %2 Elemente, die nicht geöffnet werden konnten. Wenn Sie die Datei durch dieses Etikett ersetzen, bleiben nur die %3 geöffneten Elemente erhalten; die anderen %2 werden aus der Datei gelöscht.</translation>
    </message>
    <message>
        <source>另存为新文件</source>
        <translation>Als neue Datei speichern</translation>
    </message>
    <message>
        <source>替换并删除%1个元素</source>
        <translation>Ersetzen und %1 Elemente löschen</translation>
    </message>
    <message>
        <source>正在保存标签… %1%</source>
        <translation>Etikett wird gespeichert… %1%</translation>
    </message>
    <message>
        <source>以下文件未能打开：</source>
        <translation>Diese Dateien konnten nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>还有%1个文件未能打开。</source>
        <translation>Weitere Dateien, die nicht geöffnet werden konnten: %1</translation>
    </message>
    <message>
        <source>另有%1个文件未打开：一次要打开的文件太多。</source>
        <translation>Nicht geöffnete Dateien, weil zu viele auf einmal angefordert wurden: %1</translation>
    </message>
    <message>
        <source>%1无法读取：文件已损坏。损坏的文件已保留为“%2”，列表从空开始。</source>
        <translation>%1 konnte nicht gelesen werden: Die Datei war beschädigt. Die beschädigte Datei wurde als „%2“ aufbewahrt, und die Liste beginnt leer.</translation>
    </message>
    <message>
        <source>数据文件列表</source>
        <translation>Die Liste der Datendateien</translation>
    </message>
    <message>
        <source>联系人列表</source>
        <translation>Die Kontaktliste</translation>
    </message>
    <message>
        <source>多排标签设置</source>
        <translation>Die Einstellungen für mehrreihige Etiketten</translation>
    </message>
    <message>
        <source>一个保存的列表</source>
        <translation>Eine gespeicherte Liste</translation>
    </message>
    <message>
        <source>PDF读取程序在读完文件之前被终止了。请再试一次。</source>
        <translation>Das PDF-Leseprogramm wurde beendet, bevor es die Datei gelesen hatte. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>标签文件的元素嵌套太深（超过%1层）</source>
        <translation>die Etikettendatei ist zu tief verschachtelt (mehr als %1 Ebenen)</translation>
    </message>
    <message>
        <source>标签文件中有元素的属性太多（超过%1个）</source>
        <translation>ein Element der Etikettendatei hat zu viele Attribute (mehr als %1)</translation>
    </message>
</context>
</TS>
