<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权</source>
        <translation>Tabrino无法使用蓝牙。请确认蓝牙服务（BlueZ）正在运行，并且当前用户有权使用它（在许多系统上：属于“bluetooth”用户组）。</translation>
    </message>
</context>
</TS>
