<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法恢复标签</source>
        <translation>Das Etikett konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Tabrino 意外退出时保存的标签副本已损坏，无法打开。您自己的标签文件没有改动。</source>
        <translation>Die Kopie Ihres Etiketts, die beim unerwarteten Beenden von Tabrino gesichert wurde, ist beschädigt und kann nicht geöffnet werden. Ihre eigene Etikettendatei wurde nicht verändert.</translation>
    </message>
</context>
</TS>
