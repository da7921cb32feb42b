<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>设置该程序语言，更改后，需要重启该应用程序</source>
        <translation>Sets the program's language. After a change, the program needs to restart.</translation>
    </message>
    <message>
        <source>新的语言将在重新启动该应用程序后生效。</source>
        <translation>The new language takes effect when the program is restarted.</translation>
    </message>
    <message>
        <source>Tabrino 版权所有，保留所有权利。</source>
        <translation>Copyright © Tabrino. All rights reserved.</translation>
    </message>
    <message>
        <source>新的语言在重新启动后生效。“确定”立即重新启动 Tabrino，“取消”则在下次启动时生效。</source>
        <translation>The new language is used after a restart. OK restarts Tabrino now; Cancel keeps the current language until the next start.</translation>
    </message>
</context>
</TS>
