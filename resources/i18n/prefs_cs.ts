<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>语言</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>设置该程序语言，更改后，需要重启该应用程序</source>
        <translation>Nastaví jazyk programu. Po změně je nutné program restartovat.</translation>
    </message>
    <message>
        <source>新的语言将在重新启动该应用程序后生效。</source>
        <translation>Nový jazyk se projeví po restartu programu.</translation>
    </message>
    <message>
        <source>Tabrino 版权所有，保留所有权利。</source>
        <translation>Copyright © Tabrino. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>新的语言在重新启动后生效。“确定”立即重新启动 Tabrino，“取消”则在下次启动时生效。</source>
        <translation>Nový jazyk se použije po restartu. OK restartuje Tabrino hned; Zrušit ponechá současný jazyk do příštího spuštění.</translation>
    </message>
</context>
</TS>
