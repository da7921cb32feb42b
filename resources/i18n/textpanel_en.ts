<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>自动适应</source>
        <translation>Auto fit</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Character width</translation>
    </message>
    <message>
        <source>字符高度</source>
        <translation>Character height</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Character spacing</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>首行缩进</source>
        <translation>First-line indent</translation>
    </message>
    <message>
        <source>悬挂缩进</source>
        <translation>Hanging indent</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Indent</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>填充颜色</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>一键反白</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>显示边框</source>
        <translation>Show border</translation>
    </message>
    <message>
        <source>隐藏空白行</source>
        <translation>Hide blank lines</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>单元格</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>标签颜色</source>
        <translation>Label colours</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
</context>
</TS>
