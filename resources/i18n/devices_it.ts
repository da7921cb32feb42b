<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择需要连接的打印机</source>
        <translation>Scegli la stampante da collegare</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权</source>
        <translation>Tabrino non può usare il Bluetooth. Verifica che il servizio Bluetooth (BlueZ) sia in esecuzione e che il tuo utente possa usarlo (su molti sistemi: membro del gruppo «bluetooth»).</translation>
    </message>
    <message>
        <source>蓝牙没有开启，在设置中打开蓝牙</source>
        <translation>Il Bluetooth è disattivato. Attivalo nelle impostazioni di sistema e riprova.</translation>
    </message>
    <message>
        <source>打印机通讯错误，请重启打印机</source>
        <translation>La stampante non risponde correttamente. Riavvia la stampante.</translation>
    </message>
    <message>
        <source>烧录失败</source>
        <translation>Aggiornamento del firmware non riuscito.</translation>
    </message>
    <message>
        <source>烧录成功</source>
        <translation>Il firmware è stato aggiornato.</translation>
    </message>
    <message>
        <source>打印机重启中...</source>
        <translation>Riavvio della stampante...</translation>
    </message>
</context>
</TS>
