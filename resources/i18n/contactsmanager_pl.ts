<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>列表</source>
        <translation>Listy</translation>
    </message>
    <message>
        <source>删除“</source>
        <translation>Usuń listę „</translation>
    </message>
    <message>
        <source>”列表</source>
        <translation>”</translation>
    </message>
    <message>
        <source>是否确定删除“</source>
        <translation>Czy na pewno usunąć listę „</translation>
    </message>
    <message>
        <source>”列表？</source>
        <translation>”?</translation>
    </message>
    <message numerus="yes">
        <source>%n个联系人</source>
        <translation>
            <numerusform>%n kontakt</numerusform>
            <numerusform>%n kontakty</numerusform>
            <numerusform>%n kontaktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选择 %n 个</source>
        <translation>
            <numerusform>Zaznaczono: %n szt.</numerusform>
            <numerusform>Zaznaczono: %n szt.</numerusform>
            <numerusform>Zaznaczono: %n szt.</numerusform>
        </translation>
    </message>
    <message>
        <source>删除所选的联系人</source>
        <translation>Usuń zaznaczone kontakty</translation>
    </message>
    <message>
        <source>是否确定删除所选联系人？</source>
        <translation>Czy na pewno usunąć zaznaczone kontakty?</translation>
    </message>
    <message>
        <source>添加到列表</source>
        <translation>Dodaj do listy</translation>
    </message>
    <message>
        <source>第%d个联系人</source>
        <translation>Kontakty: %d</translation>
    </message>
    <message>
        <source>已选择%d项。</source>
        <translation>Zaznaczono elementów: %d.</translation>
    </message>
    <message>
        <source>还没有联系人列表：请在列表菜单中选择“%1”。</source>
        <translation>Nie ma jeszcze listy kontaktów: wybierz „%1” w menu list.</translation>
    </message>
    <message>
        <source>未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。</source>
        <translation>Usługa online nie jest skonfigurowana, więc listy kontaktów zostają tylko na tym komputerze: wybierz „%1” w menu list.</translation>
    </message>
</context>
</TS>
