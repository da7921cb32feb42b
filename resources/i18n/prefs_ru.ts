<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>设置该程序语言，更改后，需要重启该应用程序</source>
        <translation>Язык программы. После изменения программу нужно перезапустить.</translation>
    </message>
    <message>
        <source>新的语言将在重新启动该应用程序后生效。</source>
        <translation>Новый язык вступит в силу после перезапуска программы.</translation>
    </message>
    <message>
        <source>Tabrino 版权所有，保留所有权利。</source>
        <translation>© Tabrino. Все права защищены.</translation>
    </message>
    <message>
        <source>新的语言在重新启动后生效。“确定”立即重新启动 Tabrino，“取消”则在下次启动时生效。</source>
        <translation>Новый язык применяется после перезапуска. ОК перезапускает Tabrino сейчас; «Отмена» оставляет текущий язык до следующего запуска.</translation>
    </message>
</context>
</TS>
