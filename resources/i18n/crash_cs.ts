<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法恢复标签</source>
        <translation>Štítek se nepodařilo obnovit</translation>
    </message>
    <message>
        <source>Tabrino 意外退出时保存的标签副本已损坏，无法打开。您自己的标签文件没有改动。</source>
        <translation>Kopie štítku uložená při neočekávaném ukončení aplikace Tabrino je poškozená a nelze ji otevřít. Váš vlastní soubor štítku nebyl změněn.</translation>
    </message>
</context>
</TS>
