<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择需要连接的打印机</source>
        <translation>Vyberte tiskárnu, kterou chcete připojit</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权</source>
        <translation>Tabrino nemůže používat Bluetooth. Zkontrolujte, že služba Bluetooth (BlueZ) běží a že k ní má váš uživatel přístup (v mnoha systémech: členství ve skupině „bluetooth“).</translation>
    </message>
    <message>
        <source>蓝牙没有开启，在设置中打开蓝牙</source>
        <translation>Bluetooth je vypnuté. Zapněte jej v nastavení systému a zkuste to znovu.</translation>
    </message>
    <message>
        <source>打印机通讯错误，请重启打印机</source>
        <translation>Tiskárna neodpovídá správně. Restartujte ji.</translation>
    </message>
    <message>
        <source>烧录失败</source>
        <translation>Aktualizace firmwaru se nezdařila.</translation>
    </message>
    <message>
        <source>烧录成功</source>
        <translation>Firmware byl aktualizován.</translation>
    </message>
    <message>
        <source>打印机重启中...</source>
        <translation>Restartování tiskárny...</translation>
    </message>
</context>
</TS>
