<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完。</source>
        <translation>The PDF file could not be read within %1 seconds.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>The PDF reader could not be started: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Opening the label… %1%</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>“%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>替换原文件会丢失元素</source>
        <translation>Replacing the original file loses elements</translation>
    </message>
    <message>
        <source>“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。</source>
        <translation>“%1” holds %2 elements that could not be opened. Replacing it with this label keeps only the %3 elements that were opened; the other %2 are deleted from the file.</translation>
    </message>
    <message>
        <source>另存为新文件</source>
        <translation>Save as a new file</translation>
    </message>
    <message>
        <source>替换并删除%1个元素</source>
        <translation>Replace and delete %1 elements</translation>
    </message>
    <message>
        <source>正在保存标签… %1%</source>
        <translation>Saving the label… %1%</translation>
    </message>
    <message>
        <source>以下文件未能打开：</source>
        <translation>These files could not be opened:</translation>
    </message>
    <message>
        <source>还有%1个文件未能打开。</source>
        <translation>Files not listed here that could not be opened: %1</translation>
    </message>
    <message>
        <source>另有%1个文件未打开：一次要打开的文件太多。</source>
        <translation>Files not opened because too many were asked for at once: %1</translation>
    </message>
    <message>
        <source>%1无法读取：文件已损坏。损坏的文件已保留为“%2”，列表从空开始。</source>
        <translation>%1 could not be read: its file was damaged. The damaged file was kept as “%2”, and the list starts empty.</translation>
    </message>
    <message>
        <source>数据文件列表</source>
        <translation>The list of data files</translation>
    </message>
    <message>
        <source>联系人列表</source>
        <translation>The contact list</translation>
    </message>
    <message>
        <source>多排标签设置</source>
        <translation>The sheet layout settings</translation>
    </message>
    <message>
        <source>一个保存的列表</source>
        <translation>A stored list</translation>
    </message>
    <message>
        <source>PDF读取程序在读完文件之前被终止了。请再试一次。</source>
        <translation>The PDF reader was stopped before it had read the file. Please try again.</translation>
    </message>
    <message>
        <source>标签文件的元素嵌套太深（超过%1层）</source>
        <translation>the label file is nested too deeply (more than %1 levels)</translation>
    </message>
    <message>
        <source>标签文件中有元素的属性太多（超过%1个）</source>
        <translation>an element of the label file has too many attributes (more than %1)</translation>
    </message>
</context>
</TS>
