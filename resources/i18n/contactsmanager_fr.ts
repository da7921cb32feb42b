<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>列表</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source>删除“</source>
        <translation>Supprimer la liste « </translation>
    </message>
    <message>
        <source>”列表</source>
        <translation> »</translation>
    </message>
    <message>
        <source>是否确定删除“</source>
        <translation>Voulez-vous vraiment supprimer la liste « </translation>
    </message>
    <message>
        <source>”列表？</source>
        <translation> » ?</translation>
    </message>
    <message numerus="yes">
        <source>%n个联系人</source>
        <translation>
            <numerusform>%n contact</numerusform>
            <numerusform>%n contacts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选择 %n 个</source>
        <translation>
            <numerusform>Sélectionnés : %n contact</numerusform>
            <numerusform>Sélectionnés : %n contacts</numerusform>
        </translation>
    </message>
    <message>
        <source>删除所选的联系人</source>
        <translation>Supprimer les contacts sélectionnés</translation>
    </message>
    <message>
        <source>是否确定删除所选联系人？</source>
        <translation>Voulez-vous vraiment supprimer les contacts sélectionnés ?</translation>
    </message>
    <message>
        <source>添加到列表</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message>
        <source>第%d个联系人</source>
        <translation>%d contacts</translation>
    </message>
    <message>
        <source>已选择%d项。</source>
        <translation>%d élément(s) sélectionné(s).</translation>
    </message>
    <message>
        <source>还没有联系人列表：请在列表菜单中选择“%1”。</source>
        <translation>Aucune liste de contacts pour l’instant : choisissez « %1 » dans le menu des listes.</translation>
    </message>
    <message>
        <source>未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。</source>
        <translation>Le service en ligne n’est pas configuré, les listes de contacts restent donc sur cet ordinateur : choisissez « %1 » dans le menu des listes.</translation>
    </message>
</context>
</TS>
