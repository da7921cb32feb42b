<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>打印设置</source>
        <translation>Print Settings</translation>
    </message>
    <message>
        <source>份数</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>逐份打印</source>
        <translation>Collate</translation>
    </message>
    <message>
        <source>反白</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>打印质量</source>
        <translation>Print quality</translation>
    </message>
    <message>
        <source>打印浓度</source>
        <translation>Print density</translation>
    </message>
    <message>
        <source>跳至打印机设置</source>
        <translation>Printer settings</translation>
    </message>
    <message>
        <source>文本和图像</source>
        <translation>Text and image</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>输入要打印范围（只支持当前文件页数范围）。例如1-5，9，13（将会打印1-5页，9页，13页）</source>
        <translation>Enter the pages to print (within this file's pages), e.g. 1-5,9,13 prints pages 1 to 5, 9 and 13.</translation>
    </message>
    <message>
        <source>打印机特性</source>
        <translation>Printer Features</translation>
    </message>
    <message>
        <source>打印机选项</source>
        <translation>Printer options</translation>
    </message>
    <message>
        <source>纸张设置</source>
        <translation>Paper settings</translation>
    </message>
    <message>
        <source>打印方式</source>
        <translation>Print method</translation>
    </message>
    <message>
        <source>浓度</source>
        <translation>Darkness</translation>
    </message>
    <message>
        <source>打印速度</source>
        <translation>Print speed</translation>
    </message>
    <message>
        <source>颜色选项</source>
        <translation>Color mode</translation>
    </message>
    <message>
        <source>打印后走纸</source>
        <translation>Feed after printing</translation>
    </message>
    <message>
        <source>打印后操作</source>
        <translation>After printing</translation>
    </message>
    <message>
        <source>间隙或黑标高度</source>
        <translation>Gap or black mark height</translation>
    </message>
    <message>
        <source>间隙或黑标偏移</source>
        <translation>Gap or black mark offset</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Horizontal offset</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Vertical offset</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Round label</translation>
    </message>
    <message>
        <source>热敏</source>
        <translation>Direct thermal</translation>
    </message>
    <message>
        <source>热转印</source>
        <translation>Thermal transfer</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>撕纸</source>
        <translation>Tear off</translation>
    </message>
    <message>
        <source>剥离</source>
        <translation>Peel off</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>添加打印机</source>
        <translation>Add Printer</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>请在桌面的打印机设置中，或在打印服务器的网页 %2 上点击“添加打印机”，选择“%1”驱动；或者重新插拔打印机USB</source>
        <translation>Add the printer in your desktop’s printer settings, or on the print server’s page %2 with “Add Printer”, and choose the driver “%1”. Or unplug the printer’s USB cable and plug it in again.</translation>
    </message>
    <message>
        <source>打印队列“%1”位于这台打印机的地址，但它是用另一厂商的驱动“%2”建立的：这台打印机读不懂该队列发送的内容，因此不使用它。</source>
        <translation>The print queue “%1” is at this printer’s address but was made with “%2”, another maker’s driver: the printer cannot read what that queue sends, so it is not used.</translation>
    </message>
    <message>
        <source>打印机已断开连接，标签未完整打印。</source>
        <translation>The printer was disconnected; the label was not printed completely.</translation>
    </message>
    <message>
        <source>打印机未能完成标签的打印。</source>
        <translation>The printer could not finish printing the label.</translation>
    </message>
    <message>
        <source>纸仓盖已打开</source>
        <translation>The paper compartment cover is open.</translation>
    </message>
    <message>
        <source>打印机错误</source>
        <translation>Printer error</translation>
    </message>
    <message>
        <source>请检查打印机纸张状况，确保有纸张；如有卡纸或未打印，请检查并解决；若实际纸张与app中设定不符，请调整设置。</source>
        <translation>Check the paper in the printer and make sure paper is loaded. If the paper is jammed or nothing was printed, clear the problem. If the loaded paper differs from the label set in Tabrino, change the settings.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>1-N，N</source>
        <translation>1-N, N</translation>
    </message>
    <message>
        <source>白色打印为黑色，黑色打印为白色</source>
        <translation>Prints white as black and black as white</translation>
    </message>
</context>
</TS>
