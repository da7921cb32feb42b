<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完。</source>
        <translation>Fișierul PDF nu a putut fi citit în %1 secunde.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Cititorul PDF nu a putut fi pornit: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Se deschide eticheta… %1%</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>„%1” există deja. Doriți să îl înlocuiți?</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Înlocuiți</translation>
    </message>
    <message>
        <source>替换原文件会丢失元素</source>
        <translation>Înlocuirea fișierului original șterge elemente</translation>
    </message>
    <message>
        <source>“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。</source>
        <translation>„%1” conține elemente care nu au putut fi deschise (%2). Dacă îl înlocuiți cu această etichetă, se păstrează doar elementele deschise (%3); celelalte (%2) sunt șterse din fișier.</translation>
    </message>
    <message>
        <source>另存为新文件</source>
        <translation>Salvați ca fișier nou</translation>
    </message>
    <message>
        <source>替换并删除%1个元素</source>
        <translation>Înlocuiți și ștergeți elementele (%1)</translation>
    </message>
    <message>
        <source>正在保存标签… %1%</source>
        <translation>Se salvează eticheta… %1%</translation>
    </message>
    <message>
        <source>以下文件未能打开：</source>
        <translation>Aceste fișiere nu au putut fi deschise:</translation>
    </message>
    <message>
        <source>还有%1个文件未能打开。</source>
        <translation>Alte fișiere care nu au putut fi deschise: %1</translation>
    </message>
    <message>
        <source>另有%1个文件未打开：一次要打开的文件太多。</source>
        <translation>Fișiere nedeschise pentru că s-au cerut prea multe deodată: %1</translation>
    </message>
    <message>
        <source>%1无法读取：文件已损坏。损坏的文件已保留为“%2”，列表从空开始。</source>
        <translation>Nu s-a putut citi: %1. Fișierul era deteriorat. Fișierul deteriorat a fost păstrat ca „%2”, iar lista începe goală.</translation>
    </message>
    <message>
        <source>数据文件列表</source>
        <translation>lista fișierelor de date</translation>
    </message>
    <message>
        <source>联系人列表</source>
        <translation>lista de contacte</translation>
    </message>
    <message>
        <source>多排标签设置</source>
        <translation>setările etichetelor pe mai multe rânduri</translation>
    </message>
    <message>
        <source>一个保存的列表</source>
        <translation>o listă salvată</translation>
    </message>
    <message>
        <source>PDF读取程序在读完文件之前被终止了。请再试一次。</source>
        <translation>Cititorul PDF a fost oprit înainte de a citi fișierul. Încercați din nou.</translation>
    </message>
    <message>
        <source>标签文件的元素嵌套太深（超过%1层）</source>
        <translation>fișierul de etichetă este imbricat prea adânc (mai mult de %1 niveluri)</translation>
    </message>
    <message>
        <source>标签文件中有元素的属性太多（超过%1个）</source>
        <translation>un element al fișierului de etichetă are prea multe atribute (mai mult de %1)</translation>
    </message>
</context>
</TS>
