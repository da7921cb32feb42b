<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完，文件可能已损坏。</source>
        <translation>Fișierul PDF nu a putut fi citit în %1 secunde; este posibil să fie deteriorat.</translation>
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
</context>
</TS>
