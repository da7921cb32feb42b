<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择需要连接的打印机</source>
        <translation>Elija la impresora que desea conectar</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权</source>
        <translation>Tabrino no puede usar Bluetooth. Compruebe que el servicio Bluetooth (BlueZ) está en ejecución y que su usuario puede usarlo (en muchos sistemas: miembro del grupo «bluetooth»).</translation>
    </message>
    <message>
        <source>蓝牙没有开启，在设置中打开蓝牙</source>
        <translation>El Bluetooth está desactivado. Actívelo en la configuración del sistema e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>打印机通讯错误，请重启打印机</source>
        <translation>La impresora no responde correctamente. Reinicie la impresora.</translation>
    </message>
    <message>
        <source>烧录失败</source>
        <translation>No se pudo actualizar el firmware.</translation>
    </message>
    <message>
        <source>烧录成功</source>
        <translation>El firmware se ha actualizado.</translation>
    </message>
    <message>
        <source>打印机重启中...</source>
        <translation>Reiniciando la impresora...</translation>
    </message>
</context>
</TS>
