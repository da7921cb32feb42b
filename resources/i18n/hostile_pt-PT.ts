<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完。</source>
        <translation>Não foi possível ler o ficheiro PDF em %1 segundos.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Não foi possível iniciar o leitor de PDF: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>A abrir a etiqueta… %1%</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>“%1” já existe. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>替换原文件会丢失元素</source>
        <translation>Substituir o ficheiro original elimina elementos</translation>
    </message>
    <message>
        <source>“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。</source>
        <translation>“%1” contém %2 elementos que não foi possível abrir. Substituí-lo por esta etiqueta mantém apenas os %3 elementos abertos; os outros %2 são eliminados do ficheiro.</translation>
    </message>
    <message>
        <source>另存为新文件</source>
        <translation>Guardar como novo ficheiro</translation>
    </message>
    <message>
        <source>替换并删除%1个元素</source>
        <translation>Substituir e eliminar %1 elementos</translation>
    </message>
    <message>
        <source>正在保存标签… %1%</source>
        <translation>A guardar a etiqueta… %1%</translation>
    </message>
    <message>
        <source>以下文件未能打开：</source>
        <translation>Não foi possível abrir estes ficheiros:</translation>
    </message>
    <message>
        <source>还有%1个文件未能打开。</source>
        <translation>Outros ficheiros que não foi possível abrir: %1</translation>
    </message>
    <message>
        <source>另有%1个文件未打开：一次要打开的文件太多。</source>
        <translation>Ficheiros não abertos porque foram pedidos demasiados de uma vez: %1</translation>
    </message>
    <message>
        <source>%1无法读取：文件已损坏。损坏的文件已保留为“%2”，列表从空开始。</source>
        <translation>Não foi possível ler %1: o ficheiro estava danificado. O ficheiro danificado foi guardado como «%2» e a lista começa vazia.</translation>
    </message>
    <message>
        <source>数据文件列表</source>
        <translation>a lista de ficheiros de dados</translation>
    </message>
    <message>
        <source>联系人列表</source>
        <translation>a lista de contactos</translation>
    </message>
    <message>
        <source>多排标签设置</source>
        <translation>as definições de etiquetas em várias filas</translation>
    </message>
    <message>
        <source>一个保存的列表</source>
        <translation>uma lista guardada</translation>
    </message>
    <message>
        <source>PDF读取程序在读完文件之前被终止了。请再试一次。</source>
        <translation>O leitor de PDF foi terminado antes de ler o ficheiro. Tente novamente.</translation>
    </message>
    <message>
        <source>标签文件的元素嵌套太深（超过%1层）</source>
        <translation>o ficheiro de etiqueta está aninhado a demasiada profundidade (mais de %1 níveis)</translation>
    </message>
    <message>
        <source>标签文件中有元素的属性太多（超过%1个）</source>
        <translation>um elemento do ficheiro de etiqueta tem demasiados atributos (mais de %1)</translation>
    </message>
</context>
</TS>
