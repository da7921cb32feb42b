<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完。</source>
        <translation>Soubor PDF se nepodařilo přečíst do %1 s.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Čtečku PDF se nepodařilo spustit: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Otevírání štítku… %1%</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>„%1“ již existuje. Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>替换原文件会丢失元素</source>
        <translation>Nahrazením původního souboru se prvky ztratí</translation>
    </message>
    <message>
        <source>“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。</source>
        <translation>„%1“ obsahuje prvky, které se nepodařilo otevřít (%2). Nahrazením tímto štítkem zůstanou jen otevřené prvky (%3); ostatní (%2) budou ze souboru odstraněny.</translation>
    </message>
    <message>
        <source>另存为新文件</source>
        <translation>Uložit jako nový soubor</translation>
    </message>
    <message>
        <source>替换并删除%1个元素</source>
        <translation>Nahradit a odstranit prvky (%1)</translation>
    </message>
    <message>
        <source>正在保存标签… %1%</source>
        <translation>Ukládání štítku… %1%</translation>
    </message>
    <message>
        <source>以下文件未能打开：</source>
        <translation>Tyto soubory se nepodařilo otevřít:</translation>
    </message>
    <message>
        <source>还有%1个文件未能打开。</source>
        <translation>Další soubory, které se nepodařilo otevřít: %1</translation>
    </message>
    <message>
        <source>另有%1个文件未打开：一次要打开的文件太多。</source>
        <translation>Soubory neotevřené, protože jich bylo najednou požadováno příliš mnoho: %1</translation>
    </message>
    <message>
        <source>%1无法读取：文件已损坏。损坏的文件已保留为“%2”，列表从空开始。</source>
        <translation>Nepodařilo se přečíst: %1. Soubor byl poškozen. Poškozený soubor byl ponechán jako „%2“ a seznam začíná prázdný.</translation>
    </message>
    <message>
        <source>数据文件列表</source>
        <translation>seznam datových souborů</translation>
    </message>
    <message>
        <source>联系人列表</source>
        <translation>seznam kontaktů</translation>
    </message>
    <message>
        <source>多排标签设置</source>
        <translation>nastavení víceřadých štítků</translation>
    </message>
    <message>
        <source>一个保存的列表</source>
        <translation>uložený seznam</translation>
    </message>
    <message>
        <source>PDF读取程序在读完文件之前被终止了。请再试一次。</source>
        <translation>Čtečka PDF byla ukončena dříve, než soubor přečetla. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>标签文件的元素嵌套太深（超过%1层）</source>
        <translation>soubor štítku je vnořen příliš hluboko (více než %1 úrovní)</translation>
    </message>
    <message>
        <source>标签文件中有元素的属性太多（超过%1个）</source>
        <translation>prvek souboru štítku má příliš mnoho atributů (více než %1)</translation>
    </message>
</context>
</TS>
