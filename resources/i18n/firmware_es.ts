<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>检测到新的打印机程序，是否立即更新？</source>
        <translation>Hay un nuevo firmware para la impresora. ¿Actualizar ahora?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>更新中...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>更新过程中:</source>
        <translation>Durante la actualización:</translation>
    </message>
    <message>
        <source>请勿断开与打印机的连接</source>
        <translation>No desconecte la impresora</translation>
    </message>
    <message>
        <source>请勿断开打印机的电源</source>
        <translation>No apague la impresora</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>重新更新</source>
        <translation>Actualizar de nuevo</translation>
    </message>
    <message>
        <source>联系管理员</source>
        <translation>Contacte con el administrador</translation>
    </message>
    <message>
        <source>当前打印机程序已是最新版本</source>
        <translation>El firmware de la impresora está actualizado</translation>
    </message>
    <message>
        <source>更新失败,请勿开盖</source>
        <translation>Error de actualización. No abra la tapa.</translation>
    </message>
    <message>
        <source>更新失败,缺纸</source>
        <translation>Error de actualización. No hay papel.</translation>
    </message>
    <message>
        <source>更新失败，请重启打印机</source>
        <translation>Error de actualización. Reinicie la impresora.</translation>
    </message>
    <message>
        <source>请重新插拔电源线并重启打印机</source>
        <translation>Desenchufe el cable de alimentación, vuelva a enchufarlo y reinicie la impresora.</translation>
    </message>
    <message>
        <source>固件升级需要连接打印机</source>
        <translation>No hay ninguna impresora conectada. Conecte la impresora para actualizar su firmware.</translation>
    </message>
</context>
</TS>
