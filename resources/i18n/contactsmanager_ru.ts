<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>列表</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>删除“</source>
        <translation>Удалить список «</translation>
    </message>
    <message>
        <source>”列表</source>
        <translation>»</translation>
    </message>
    <message>
        <source>是否确定删除“</source>
        <translation>Вы действительно хотите удалить список «</translation>
    </message>
    <message>
        <source>”列表？</source>
        <translation>»?</translation>
    </message>
    <message numerus="yes">
        <source>%n个联系人</source>
        <translation>
            <numerusform>%n контакт</numerusform>
            <numerusform>%n контакта</numerusform>
            <numerusform>%n контактов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选择 %n 个</source>
        <translation>
            <numerusform>Выбрано: %n шт.</numerusform>
            <numerusform>Выбрано: %n шт.</numerusform>
            <numerusform>Выбрано: %n шт.</numerusform>
        </translation>
    </message>
    <message>
        <source>删除所选的联系人</source>
        <translation>Удалить выбранные контакты</translation>
    </message>
    <message>
        <source>是否确定删除所选联系人？</source>
        <translation>Вы действительно хотите удалить выбранные контакты?</translation>
    </message>
    <message>
        <source>添加到列表</source>
        <translation>Добавить в список</translation>
    </message>
    <message>
        <source>第%d个联系人</source>
        <translation>Контактов: %d</translation>
    </message>
    <message>
        <source>已选择%d项。</source>
        <translation>Выбрано элементов: %d.</translation>
    </message>
    <message>
        <source>还没有联系人列表：请在列表菜单中选择“%1”。</source>
        <translation>Списков контактов пока нет: выберите «%1» в меню списков.</translation>
    </message>
    <message>
        <source>未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。</source>
        <translation>Онлайн-служба не настроена, поэтому списки контактов хранятся только на этом компьютере: выберите «%1» в меню списков.</translation>
    </message>
</context>
</TS>
