<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Google 通讯录</source>
        <translation>Google-Kontakte</translation>
    </message>
    <message>
        <source>未设置 Google 登录</source>
        <translation>Google-Anmeldung ist nicht eingerichtet</translation>
    </message>
    <message>
        <source>登录已完成，可以关闭此页面。</source>
        <translation>Anmeldung abgeschlossen. Sie können diese Seite schließen.</translation>
    </message>
</context>
</TS>
