<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择需要连接的打印机</source>
        <translation>Alegeți imprimanta de conectat</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectează</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Deconectează</translation>
    </message>
    <message>
        <source>Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权</source>
        <translation>Tabrino nu poate folosi Bluetooth. Verificați dacă serviciul Bluetooth (BlueZ) rulează și dacă utilizatorul dumneavoastră îl poate folosi (pe multe sisteme: membru al grupului „bluetooth”).</translation>
    </message>
    <message>
        <source>蓝牙没有开启，在设置中打开蓝牙</source>
        <translation>Bluetooth este dezactivat. Activați-l din setările sistemului și încercați din nou.</translation>
    </message>
    <message>
        <source>打印机通讯错误，请重启打印机</source>
        <translation>Imprimanta nu răspunde corect. Reporniți imprimanta.</translation>
    </message>
    <message>
        <source>烧录失败</source>
        <translation>Actualizarea firmware-ului a eșuat.</translation>
    </message>
    <message>
        <source>烧录成功</source>
        <translation>Firmware-ul a fost actualizat.</translation>
    </message>
    <message>
        <source>打印机重启中...</source>
        <translation>Se repornește imprimanta...</translation>
    </message>
</context>
</TS>
