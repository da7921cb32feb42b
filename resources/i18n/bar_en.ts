<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>已断开连接</source>
        <translation>disconnected</translation>
    </message>
    <message>
        <source>请安装驱动/连接打印机...</source>
        <translation>Install the driver / connect a printer...</translation>
    </message>
    <message>
        <source>选择打印机</source>
        <translation>Choose printer</translation>
    </message>
    <message>
        <source>1 个标签</source>
        <translation>1 label</translation>
    </message>
    <message>
        <source>个标签</source>
        <translation>labels</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>蓝牙设备列表</source>
        <translation>Bluetooth printers</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>正在裁剪...</source>
        <translation>Cropping...</translation>
    </message>
    <message>
        <source>正在加载中...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>新建标签样式不适配5ZL和527，是否打印?</source>
        <translation>This label size may not fit the 5ZL and 527. Print anyway?</translation>
    </message>
    <message>
        <source>当前标签样式不适配557，是否打印？</source>
        <translation>This label does not suit the 557 (black-mark paper only). Print anyway?</translation>
    </message>
    <message>
        <source>用户打印机与编辑页面不一致 点击确认切换</source>
        <translation>The label loaded in the printer differs from this label. Click OK to switch to it.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再显示</source>
        <translation>Don't show again</translation>
    </message>
    <message>
        <source>自定义标签</source>
        <translation>Custom Label</translation>
    </message>
    <message>
        <source>未连接打印机：请通过USB或蓝牙连接</source>
        <translation>No printer: connect one by USB or Bluetooth</translation>
    </message>
    <message>
        <source>未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。</source>
        <translation>No printer is connected. Plug in a label printer with its USB cable, or press the Bluetooth button next to the printer list to connect one, then print again.</translation>
    </message>
</context>
</TS>
