<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source> 文件 </source>
        <translation>File</translation>
    </message>
    <message>
        <source> 编辑 </source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>View</translation>
    </message>
    <message>
        <source> 帮助 </source>
        <translation>Help</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>导入PDF</source>
        <translation>Import PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>首选项</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>退出 Tabrino</source>
        <translation>Quit Tabrino</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除对象</source>
        <translation>Delete Objects</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>适应设计区域</source>
        <translation>Fit to Design Area</translation>
    </message>
    <message>
        <source>标尺和引导线</source>
        <translation>Rulers and Guides</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Show Rulers</translation>
    </message>
    <message>
        <source>显示引导线</source>
        <translation>Show Guides</translation>
    </message>
    <message>
        <source>度量单位</source>
        <translation>Units of Measure</translation>
    </message>
    <message>
        <source>英制（英寸）</source>
        <translation>Imperial (inches)</translation>
    </message>
    <message>
        <source>公制（毫米）</source>
        <translation>Metric (millimetres)</translation>
    </message>
    <message>
        <source>帮助内容</source>
        <translation>Help Contents</translation>
    </message>
    <message>
        <source>使用技巧</source>
        <translation>Quick Tips</translation>
    </message>
    <message>
        <source>新标签</source>
        <translation>New Label</translation>
    </message>
    <message>
        <source>设计标签</source>
        <translation>Design Labels</translation>
    </message>
    <message>
        <source>产品说明书</source>
        <translation>User Guide</translation>
    </message>
    <message>
        <source>教程视频</source>
        <translation>Tutorial Videos</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Import Data</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>关于 Tabrino</source>
        <translation>About Tabrino</translation>
    </message>
    <message>
        <source>该文件不是标签文件</source>
        <translation>This file is not a label file.</translation>
    </message>
    <message>
        <source>打开截图权限</source>
        <translation>Allow Screen Capture</translation>
    </message>
    <message>
        <source>此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。</source>
        <translation>This desktop (Wayland) does not let Tabrino capture the screen. Allow screenshots for Tabrino in your desktop's privacy or screen-sharing settings, or log in with an X11 session.</translation>
    </message>
    <message>
        <source>选择要导入的数据</source>
        <translation>Choose the data to import</translation>
    </message>
    <message>
        <source>列%1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>部分元素未打开</source>
        <translation>Some elements were not opened</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个原样保留，保存时一并写回。</source>
        <translation>This label has more than %1 elements. Only the first %1 are shown; the other %2 are kept unchanged and saved back with the label.</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个未读取，请另存为新文件，原文件保持不变。</source>
        <translation>This label has more than %1 elements. Only the first %1 are shown; the other %2 were not read. Save the label under a new name so that the original file keeps them.</translation>
    </message>
</context>
</TS>
