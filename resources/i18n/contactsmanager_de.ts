<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>列表</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>删除“</source>
        <translation>Liste „</translation>
    </message>
    <message>
        <source>”列表</source>
        <translation>“ löschen</translation>
    </message>
    <message>
        <source>是否确定删除“</source>
        <translation>Möchten Sie die Liste „</translation>
    </message>
    <message>
        <source>”列表？</source>
        <translation>“ wirklich löschen?</translation>
    </message>
    <message numerus="yes">
        <source>%n个联系人</source>
        <translation>
            <numerusform>%n Kontakt</numerusform>
            <numerusform>%n Kontakte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选择 %n 个</source>
        <translation>
            <numerusform>Ausgewählt: %n Kontakt</numerusform>
            <numerusform>Ausgewählt: %n Kontakte</numerusform>
        </translation>
    </message>
    <message>
        <source>删除所选的联系人</source>
        <translation>Ausgewählte Kontakte löschen</translation>
    </message>
    <message>
        <source>是否确定删除所选联系人？</source>
        <translation>Möchten Sie die ausgewählten Kontakte wirklich löschen?</translation>
    </message>
    <message>
        <source>添加到列表</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>第%d个联系人</source>
        <translation>%d Kontakte</translation>
    </message>
    <message>
        <source>已选择%d项。</source>
        <translation>%d Element(e) ausgewählt.</translation>
    </message>
    <message>
        <source>还没有联系人列表：请在列表菜单中选择“%1”。</source>
        <translation>Noch keine Kontaktliste: Wählen Sie im Listenmenü „%1“.</translation>
    </message>
    <message>
        <source>未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。</source>
        <translation>Der Onlinedienst ist nicht eingerichtet, Kontaktlisten bleiben nur auf diesem Computer: Wählen Sie im Listenmenü „%1“.</translation>
    </message>
</context>
</TS>
