<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>无法恢复标签</source>
        <translation>Не удалось восстановить этикетку</translation>
    </message>
    <message>
        <source>Tabrino 意外退出时保存的标签副本已损坏，无法打开。您自己的标签文件没有改动。</source>
        <translation>Копия вашей этикетки, сохранённая при неожиданном закрытии Tabrino, повреждена и не может быть открыта. Ваш собственный файл этикетки не изменён.</translation>
    </message>
</context>
</TS>
