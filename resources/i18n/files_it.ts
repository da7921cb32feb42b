<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Impossibile salvare «%1»: %2</translation>
    </message>
    <message>
        <source>无法生成图片。</source>
        <translation>Impossibile creare l'immagine.</translation>
    </message>
    <message>
        <source>PDF文件太大（%1 MB），最多可打开%2 MB。</source>
        <translation>Il file PDF è troppo grande (%1 MB); si possono aprire file fino a %2 MB.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>正在读取PDF文件… %1%</source>
        <translation>Lettura del file PDF… %1%</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>所有支持的文件</source>
        <translation>Tutti i file supportati</translation>
    </message>
</context>
</TS>
