<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>语言</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>设置该程序语言，更改后，需要重启该应用程序</source>
        <translation>Ustawia język programu. Po zmianie należy ponownie uruchomić program.</translation>
    </message>
    <message>
        <source>新的语言将在重新启动该应用程序后生效。</source>
        <translation>Nowy język zostanie zastosowany po ponownym uruchomieniu programu.</translation>
    </message>
    <message>
        <source>Tabrino 版权所有，保留所有权利。</source>
        <translation>Copyright © Tabrino. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>新的语言在重新启动后生效。“确定”立即重新启动 Tabrino，“取消”则在下次启动时生效。</source>
        <translation>Nowy język zacznie działać po ponownym uruchomieniu. OK uruchamia Tabrino ponownie teraz; Anuluj zachowuje obecny język do następnego uruchomienia.</translation>
    </message>
</context>
</TS>
