<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>列表</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>删除“</source>
        <translation>Ștergeți lista „</translation>
    </message>
    <message>
        <source>”列表</source>
        <translation>”</translation>
    </message>
    <message>
        <source>是否确定删除“</source>
        <translation>Sigur doriți să ștergeți lista „</translation>
    </message>
    <message>
        <source>”列表？</source>
        <translation>”?</translation>
    </message>
    <message numerus="yes">
        <source>%n个联系人</source>
        <translation>
            <numerusform>%n contact</numerusform>
            <numerusform>%n contacte</numerusform>
            <numerusform>%n de contacte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选择 %n 个</source>
        <translation>
            <numerusform>Selectate: %n contact</numerusform>
            <numerusform>Selectate: %n contacte</numerusform>
            <numerusform>Selectate: %n de contacte</numerusform>
        </translation>
    </message>
    <message>
        <source>删除所选的联系人</source>
        <translation>Ștergeți contactele selectate</translation>
    </message>
    <message>
        <source>是否确定删除所选联系人？</source>
        <translation>Sigur doriți să ștergeți contactele selectate?</translation>
    </message>
    <message>
        <source>添加到列表</source>
        <translation>Adăugați în listă</translation>
    </message>
    <message>
        <source>第%d个联系人</source>
        <translation>Al %d-lea contact</translation>
    </message>
    <message>
        <source>已选择%d项。</source>
        <translation>%d articol(e) selectat(e).</translation>
    </message>
    <message>
        <source>还没有联系人列表：请在列表菜单中选择“%1”。</source>
        <translation>Încă nu există nicio listă de contacte: alegeți „%1” din meniul listelor.</translation>
    </message>
    <message>
        <source>未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。</source>
        <translation>Serviciul online nu este configurat, așa că listele de contacte rămân doar pe acest computer: alegeți „%1” din meniul listelor.</translation>
    </message>
</context>
</TS>
