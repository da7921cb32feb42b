<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>列表</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>删除“</source>
        <translation>Eliminar la lista «</translation>
    </message>
    <message>
        <source>”列表</source>
        <translation>»</translation>
    </message>
    <message>
        <source>是否确定删除“</source>
        <translation>¿Seguro que quiere eliminar la lista «</translation>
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
            <numerusform>Seleccionados: %n contacto</numerusform>
            <numerusform>Seleccionados: %n contactos</numerusform>
        </translation>
    </message>
    <message>
        <source>删除所选的联系人</source>
        <translation>Eliminar los contactos seleccionados</translation>
    </message>
    <message>
        <source>是否确定删除所选联系人？</source>
        <translation>¿Seguro que quiere eliminar los contactos seleccionados?</translation>
    </message>
    <message>
        <source>添加到列表</source>
        <translation>Añadir a la lista</translation>
    </message>
    <message>
        <source>第%d个联系人</source>
        <translation>%d contactos</translation>
    </message>
    <message>
        <source>已选择%d项。</source>
        <translation>%d elemento(s) seleccionado(s).</translation>
    </message>
    <message>
        <source>还没有联系人列表：请在列表菜单中选择“%1”。</source>
        <translation>Aún no hay ninguna lista de contactos: elija «%1» en el menú de listas.</translation>
    </message>
    <message>
        <source>未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。</source>
        <translation>El servicio en línea no está configurado, así que las listas de contactos solo se guardan en este equipo: elija «%1» en el menú de listas.</translation>
    </message>
</context>
</TS>
