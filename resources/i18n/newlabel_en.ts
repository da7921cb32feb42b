<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择标签模式</source>
        <translation>Choose the label type</translation>
    </message>
    <message>
        <source>新建间隙纸</source>
        <translation>New gap label</translation>
    </message>
    <message>
        <source>新建连续纸</source>
        <translation>New continuous label</translation>
    </message>
    <message>
        <source>新建多列/多行标签</source>
        <translation>New multi-row / multi-column label</translation>
    </message>
    <message>
        <source>新建黑标纸</source>
        <translation>New black-mark label</translation>
    </message>
    <message>
        <source>请选择标签形状</source>
        <translation>Choose the label shape</translation>
    </message>
    <message>
        <source>方形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>旋转180打印</source>
        <translation>Print rotated 180°</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>选择标签格式导向</source>
        <translation>New label</translation>
    </message>
    <message>
        <source>选择标签格式向导</source>
        <translation>New label</translation>
    </message>
    <message>
        <source>选择系统内定尺寸标签</source>
        <translation>Choose a preset label size</translation>
    </message>
    <message>
        <source>多列/多行标签即将推出</source>
        <translation>Multi-row and multi-column labels are coming soon.</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>Label type</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>标准视图</source>
        <translation>Standard view</translation>
    </message>
    <message>
        <source>横向视图</source>
        <translation>Landscape view</translation>
    </message>
    <message>
        <source>模板背景可编辑</source>
        <translation>Template background editable</translation>
    </message>
    <message>
        <source>模板背景不可编辑</source>
        <translation>Template background fixed</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Blank</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>No templates</translation>
    </message>
    <message>
        <source>输入名称或尺寸</source>
        <translation>Name or size</translation>
    </message>
    <message>
        <source>毫米(mm)</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>英寸(in)</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>The network is not available.</translation>
    </message>
    <message>
        <source>模板下载失败</source>
        <translation>The template could not be downloaded.</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Label name</translation>
    </message>
    <message>
        <source>预设尺寸和模板需要配置在线服务</source>
        <translation>Preset sizes and templates need the online service, which is not set up.</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>物流</source>
        <translation>Logistics</translation>
    </message>
    <message>
        <source>价签</source>
        <translation>Price tags</translation>
    </message>
</context>
</TS>
