<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择需要连接的打印机</source>
        <translation>Choose the printer to connect</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权</source>
        <translation>Tabrino may not use Bluetooth. Check that the Bluetooth service (BlueZ) is running and that your user may use it (on many systems: member of the group &quot;bluetooth&quot;).</translation>
    </message>
    <message>
        <source>蓝牙没有开启，在设置中打开蓝牙</source>
        <translation>Bluetooth is off. Switch it on in the system settings and try again.</translation>
    </message>
    <message>
        <source>打印机通讯错误，请重启打印机</source>
        <translation>The printer does not answer correctly. Restart the printer.</translation>
    </message>
    <message>
        <source>烧录失败</source>
        <translation>The firmware update failed.</translation>
    </message>
    <message>
        <source>烧录成功</source>
        <translation>The firmware was updated.</translation>
    </message>
    <message>
        <source>打印机重启中...</source>
        <translation>Restarting the printer...</translation>
    </message>
</context>
</TS>
