<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>检测到新的打印机程序，是否立即更新？</source>
        <translation>New printer firmware is available. Update now?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>更新中...</source>
        <translation>Updating...</translation>
    </message>
    <message>
        <source>更新过程中:</source>
        <translation>During the update:</translation>
    </message>
    <message>
        <source>请勿断开与打印机的连接</source>
        <translation>Do not disconnect the printer</translation>
    </message>
    <message>
        <source>请勿断开打印机的电源</source>
        <translation>Do not switch off the printer</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Update complete</translation>
    </message>
    <message>
        <source>重新更新</source>
        <translation>Update again</translation>
    </message>
    <message>
        <source>联系管理员</source>
        <translation>Contact the administrator</translation>
    </message>
    <message>
        <source>当前打印机程序已是最新版本</source>
        <translation>The printer firmware is up to date</translation>
    </message>
    <message>
        <source>更新失败,请勿开盖</source>
        <translation>Update failed. Do not open the lid.</translation>
    </message>
    <message>
        <source>更新失败,缺纸</source>
        <translation>Update failed. The printer is out of paper.</translation>
    </message>
    <message>
        <source>更新失败，请重启打印机</source>
        <translation>Update failed. Restart the printer.</translation>
    </message>
    <message>
        <source>请重新插拔电源线并重启打印机</source>
        <translation>Unplug the power cable, plug it in again and restart the printer.</translation>
    </message>
    <message>
        <source>固件升级需要连接打印机</source>
        <translation>No printer is connected. Connect the printer to update its firmware.</translation>
    </message>
</context>
</TS>
