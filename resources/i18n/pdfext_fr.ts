<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件受密码保护，无法打开。</source>
        <translation>Ce fichier PDF est protégé par un mot de passe et ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>文件已损坏，无法打开，请导入PDF文件。</source>
        <translation>Le fichier est endommagé et ne peut pas être ouvert. Veuillez importer un fichier PDF.</translation>
    </message>
    <message>
        <source>PDF文件有%1页，最多可打开%2页。</source>
        <translation>Le fichier PDF comporte %1 pages ; %2 pages au maximum peuvent être ouvertes.</translation>
    </message>
    <message>
        <source>第%1页</source>
        <translation>Page %1</translation>
    </message>
</context>
</TS>
