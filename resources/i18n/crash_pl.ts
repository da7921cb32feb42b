<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法恢复标签</source>
        <translation>Nie udało się przywrócić etykiety</translation>
    </message>
    <message>
        <source>Tabrino 意外退出时保存的标签副本已损坏，无法打开。您自己的标签文件没有改动。</source>
        <translation>Kopia etykiety zachowana podczas nieoczekiwanego zamknięcia programu Tabrino jest uszkodzona i nie można jej otworzyć. Twój własny plik etykiety nie został zmieniony.</translation>
    </message>
</context>
</TS>
