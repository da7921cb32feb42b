<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Screen Capture</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>The icon library is not available yet.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>The picture cannot be read.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Save the current file?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don't Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Delete Row</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Delete Column</translation>
    </message>
    <message>
        <source>上方插入行</source>
        <translation>Insert Row Above</translation>
    </message>
    <message>
        <source>左侧插入列</source>
        <translation>Insert Column Left</translation>
    </message>
    <message>
        <source>合并单元格</source>
        <translation>Merge Cells</translation>
    </message>
    <message>
        <source>拆分单元格</source>
        <translation>Split Cells</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>顶端</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Center Vertically</translation>
    </message>
    <message>
        <source>底端</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Distribute Horizontally</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Distribute Vertically</translation>
    </message>
    <message>
        <source>对齐到标签</source>
        <translation>Align to Label</translation>
    </message>
    <message>
        <source>对齐对象</source>
        <translation>Align Objects</translation>
    </message>
    <message>
        <source>排列</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>前置</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>后置</source>
        <translation>Send Backward</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>新建%1(Command+N)</source>
        <translation>New%1(Ctrl+N)</translation>
    </message>
    <message>
        <source>打开%1(Command+O)</source>
        <translation>Open%1(Ctrl+O)</translation>
    </message>
    <message>
        <source>保存%1(Command+S)</source>
        <translation>Save%1(Ctrl+S)</translation>
    </message>
    <message>
        <source>撤销%1(Command+Z)</source>
        <translation>Undo%1(Ctrl+Z)</translation>
    </message>
    <message>
        <source>恢复%1(Command+Y)</source>
        <translation>Redo%1(Ctrl+Y)</translation>
    </message>
    <message>
        <source>适应设计区域%1(Command+0)</source>
        <translation>Fit to Design Area%1(Ctrl+0)</translation>
    </message>
    <message>
        <source>100% (Command +  l)</source>
        <translation>100% (Ctrl+1)</translation>
    </message>
    <message>
        <source>查看数据</source>
        <translation>View Data</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>出纸方向</source>
        <translation>Feed direction</translation>
    </message>
    <message>
        <source>封面保存失败</source>
        <translation>The cover picture could not be saved.</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>The export failed.</translation>
    </message>
</context>
</TS>
