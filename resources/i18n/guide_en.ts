<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>对齐并排列</source>
        <translation>Align and arrange</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>Control panel</translation>
    </message>
    <message>
        <source>概要区</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>可以新建自定义尺寸标签或系统内定尺寸标签。</source>
        <translation>Create a label in a size of your own or in one of the built-in sizes.</translation>
    </message>
    <message>
        <source>tabrino支持打开.kvl格式标签。</source>
        <translation>Tabrino opens labels in the .kvl format.</translation>
    </message>
    <message>
        <source>编辑和打开PFD文档</source>
        <translation>Open and edit PDF documents</translation>
    </message>
    <message>
        <source>一键新建、专业模板</source>
        <translation>Professional templates, ready in one click</translation>
    </message>
    <message>
        <source>方便找到最近的使用过的文件，可以快速打开。</source>
        <translation>Find the files you used recently and open them quickly.</translation>
    </message>
    <message>
        <source>可添加文本、图像、形状、线条、边框、时间/日期、条形码、二维码或计数器对象添加到标签</source>
        <translation>Add text, images, shapes, lines, borders, date/time, barcodes, QR codes or counters to the label.</translation>
    </message>
    <message>
        <source>对齐并排列对象，使其在标签上的位置更准确。</source>
        <translation>Align and arrange objects to place them precisely on the label.</translation>
    </message>
    <message>
        <source>从电子表格导入数据，以自动创建多个标签</source>
        <translation>Import data from a spreadsheet to create many labels automatically.</translation>
    </message>
    <message>
        <source>该设置为单次打印标签设置，不会影响系统打印设置。</source>
        <translation>These settings apply to this print only and do not change the system print settings.</translation>
    </message>
    <message>
        <source>该区域为控制面板，可以对工具栏中对应的元素进行设置。</source>
        <translation>This is the control panel: set up the element chosen in the toolbar here.</translation>
    </message>
    <message>
        <source>概要区中显示标签内全部元素，可以进行图层拖动以及图层锁定。</source>
        <translation>The outline lists every element of the label; drag layers to reorder them or lock them.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
</context>
</TS>
