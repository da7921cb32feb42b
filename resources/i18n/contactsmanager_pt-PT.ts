<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt-PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>列表</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>删除“</source>
        <translation>Eliminar a lista «</translation>
    </message>
    <message>
        <source>”列表</source>
        <translation>»</translation>
    </message>
    <message>
        <source>是否确定删除“</source>
        <translation>Tem a certeza de que pretende eliminar a lista «</translation>
    </message>
    <message>
        <source>”列表？</source>
        <translation>»?</translation>
    </message>
    <message numerus="yes">
        <source>%n个联系人</source>
        <translation>
            <numerusform>%n contacto</numerusform>
            <numerusform>%n contactos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选择 %n 个</source>
        <translation>
            <numerusform>Selecionados: %n contacto</numerusform>
            <numerusform>Selecionados: %n contactos</numerusform>
        </translation>
    </message>
    <message>
        <source>删除所选的联系人</source>
        <translation>Eliminar os contactos selecionados</translation>
    </message>
    <message>
        <source>是否确定删除所选联系人？</source>
        <translation>Tem a certeza de que pretende eliminar os contactos selecionados?</translation>
    </message>
    <message>
        <source>添加到列表</source>
        <translation>Adicionar à lista</translation>
    </message>
    <message>
        <source>第%d个联系人</source>
        <translation>%d contactos</translation>
    </message>
    <message>
        <source>已选择%d项。</source>
        <translation>%d item(ns) selecionado(s).</translation>
    </message>
    <message>
        <source>还没有联系人列表：请在列表菜单中选择“%1”。</source>
        <translation>Ainda não há nenhuma lista de contactos: escolha «%1» no menu de listas.</translation>
    </message>
    <message>
        <source>未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。</source>
        <translation>O serviço online não está configurado, pelo que as listas de contactos ficam só neste computador: escolha «%1» no menu de listas.</translation>
    </message>
</context>
</TS>
