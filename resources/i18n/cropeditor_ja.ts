<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>每页A4纸最多21个标签(63.5*38.1毫米)</source>
        <translation>A4用紙1枚に最大21枚のラベル(63.5*38.1 mm)</translation>
    </message>
    <message>
        <source>每张US信纸最多30个标签(1英寸x2-5/8英寸)</source>
        <translation>USレター1枚に最大30枚のラベル(1x2-5/8インチ)</translation>
    </message>
    <message>
        <source>每页A4纸最多14个标签(99.1*38.1毫米)</source>
        <translation>A4用紙1枚に最大14枚のラベル(99.1*38.1 mm)</translation>
    </message>
    <message>
        <source>请选择PDF格式</source>
        <translation>PDF形式を選択してください</translation>
    </message>
    <message>
        <source>标签纸格式列表无法读取</source>
        <translation>ラベルシート形式の一覧を読み込めません。</translation>
    </message>
    <message>
        <source>所选格式无法裁剪，请选择其他格式</source>
        <translation>この形式ではラベルを切り出せません。別の形式を選択してください。</translation>
    </message>
    <message>
        <source>没有可导入的标签</source>
        <translation>インポートするラベルがありません。</translation>
    </message>
</context>
</TS>
