<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件受密码保护，无法打开。</source>
        <translation>PDF文件受密码保护，无法打开。</translation>
    </message>
    <message>
        <source>文件已损坏，无法打开，请导入PDF文件。</source>
        <translation>文件已损坏，无法打开，请导入PDF文件。</translation>
    </message>
    <message>
        <source>PDF文件有%1页，最多可打开%2页。</source>
        <translation>PDF文件有%1页，最多可打开%2页。</translation>
    </message>
    <message>
        <source>第%1页</source>
        <translation>第%1页</translation>
    </message>
</context>
</TS>
