<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>列表</source>
        <translation>Elenchi</translation>
    </message>
    <message>
        <source>删除“</source>
        <translation>Elimina l'elenco «</translation>
    </message>
    <message>
        <source>”列表</source>
        <translation>»</translation>
    </message>
    <message>
        <source>是否确定删除“</source>
        <translation>Eliminare davvero l'elenco «</translation>
    </message>
    <message>
        <source>”列表？</source>
        <translation>»?</translation>
    </message>
    <message numerus="yes">
        <source>%n个联系人</source>
        <translation>
            <numerusform>%n contatto</numerusform>
            <numerusform>%n contatti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选择 %n 个</source>
        <translation>
            <numerusform>Selezionati: %n contatto</numerusform>
            <numerusform>Selezionati: %n contatti</numerusform>
        </translation>
    </message>
    <message>
        <source>删除所选的联系人</source>
        <translation>Elimina i contatti selezionati</translation>
    </message>
    <message>
        <source>是否确定删除所选联系人？</source>
        <translation>Eliminare davvero i contatti selezionati?</translation>
    </message>
    <message>
        <source>添加到列表</source>
        <translation>Aggiungi all'elenco</translation>
    </message>
    <message>
        <source>第%d个联系人</source>
        <translation>%d contatti</translation>
    </message>
    <message>
        <source>已选择%d项。</source>
        <translation>%d elemento/i selezionato/i.</translation>
    </message>
    <message>
        <source>还没有联系人列表：请在列表菜单中选择“%1”。</source>
        <translation>Ancora nessun elenco di contatti: scegli «%1» nel menu degli elenchi.</translation>
    </message>
    <message>
        <source>未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。</source>
        <translation>Il servizio online non è configurato, quindi gli elenchi di contatti restano su questo computer: scegli «%1» nel menu degli elenchi.</translation>
    </message>
</context>
</TS>
