<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完。</source>
        <translation>Impossibile leggere il file PDF entro %1 secondi.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Impossibile avviare il lettore PDF: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Apertura dell’etichetta… %1%</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>«%1» esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>替换原文件会丢失元素</source>
        <translation>Sostituire il file originale elimina degli elementi</translation>
    </message>
    <message>
        <source>“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。</source>
        <translation>«%1» contiene %2 elementi che non è stato possibile aprire. Sostituendolo con questa etichetta si conservano solo i %3 elementi aperti; gli altri %2 vengono eliminati dal file.</translation>
    </message>
    <message>
        <source>另存为新文件</source>
        <translation>Salva come nuovo file</translation>
    </message>
    <message>
        <source>替换并删除%1个元素</source>
        <translation>Sostituisci ed elimina %1 elementi</translation>
    </message>
    <message>
        <source>正在保存标签… %1%</source>
        <translation>Salvataggio dell’etichetta… %1%</translation>
    </message>
    <message>
        <source>以下文件未能打开：</source>
        <translation>Non è stato possibile aprire questi file:</translation>
    </message>
    <message>
        <source>还有%1个文件未能打开。</source>
        <translation>Altri file che non è stato possibile aprire: %1</translation>
    </message>
    <message>
        <source>另有%1个文件未打开：一次要打开的文件太多。</source>
        <translation>File non aperti perché ne sono stati richiesti troppi insieme: %1</translation>
    </message>
    <message>
        <source>%1无法读取：文件已损坏。损坏的文件已保留为“%2”，列表从空开始。</source>
        <translation>Impossibile leggere %1: il file era danneggiato. Il file danneggiato è stato conservato come «%2» e l’elenco riparte vuoto.</translation>
    </message>
    <message>
        <source>数据文件列表</source>
        <translation>l’elenco dei file di dati</translation>
    </message>
    <message>
        <source>联系人列表</source>
        <translation>l’elenco dei contatti</translation>
    </message>
    <message>
        <source>多排标签设置</source>
        <translation>le impostazioni delle etichette su più righe</translation>
    </message>
    <message>
        <source>一个保存的列表</source>
        <translation>un elenco salvato</translation>
    </message>
    <message>
        <source>PDF读取程序在读完文件之前被终止了。请再试一次。</source>
        <translation>Il lettore PDF è stato interrotto prima di aver letto il file. Riprova.</translation>
    </message>
    <message>
        <source>标签文件的元素嵌套太深（超过%1层）</source>
        <translation>il file di etichetta è annidato troppo in profondità (più di %1 livelli)</translation>
    </message>
    <message>
        <source>标签文件中有元素的属性太多（超过%1个）</source>
        <translation>un elemento del file di etichetta ha troppi attributi (più di %1)</translation>
    </message>
</context>
</TS>
