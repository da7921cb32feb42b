<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>列表</source>
        <translation>Seznamy</translation>
    </message>
    <message>
        <source>删除“</source>
        <translation>Smazat seznam „</translation>
    </message>
    <message>
        <source>”列表</source>
        <translation>“</translation>
    </message>
    <message>
        <source>是否确定删除“</source>
        <translation>Opravdu chcete smazat seznam „</translation>
    </message>
    <message>
        <source>”列表？</source>
        <translation>“?</translation>
    </message>
    <message numerus="yes">
        <source>%n个联系人</source>
        <translation>
            <numerusform>%n kontakt</numerusform>
            <numerusform>%n kontakty</numerusform>
            <numerusform>%n kontaktů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选择 %n 个</source>
        <translation>
            <numerusform>Vybráno: %n ks</numerusform>
            <numerusform>Vybráno: %n ks</numerusform>
            <numerusform>Vybráno: %n ks</numerusform>
        </translation>
    </message>
    <message>
        <source>删除所选的联系人</source>
        <translation>Smazat vybrané kontakty</translation>
    </message>
    <message>
        <source>是否确定删除所选联系人？</source>
        <translation>Opravdu chcete smazat vybrané kontakty?</translation>
    </message>
    <message>
        <source>添加到列表</source>
        <translation>Přidat do seznamu</translation>
    </message>
    <message>
        <source>第%d个联系人</source>
        <translation>Kontakty: %d</translation>
    </message>
    <message>
        <source>已选择%d项。</source>
        <translation>Vybráno položek: %d.</translation>
    </message>
    <message>
        <source>还没有联系人列表：请在列表菜单中选择“%1”。</source>
        <translation>Zatím žádný seznam kontaktů: v nabídce seznamů zvolte „%1“.</translation>
    </message>
    <message>
        <source>未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。</source>
        <translation>Online služba není nastavena, seznamy kontaktů zůstávají jen v tomto počítači: v nabídce seznamů zvolte „%1“.</translation>
    </message>
</context>
</TS>
