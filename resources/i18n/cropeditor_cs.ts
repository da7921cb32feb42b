<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>每页A4纸最多21个标签(63.5*38.1毫米)</source>
        <translation>Až 21 štítků na stránku A4 (63,5*38,1 mm)</translation>
    </message>
    <message>
        <source>每张US信纸最多30个标签(1英寸x2-5/8英寸)</source>
        <translation>Až 30 štítků na list US Letter (1 palec x 2-5/8 palce)</translation>
    </message>
    <message>
        <source>每页A4纸最多14个标签(99.1*38.1毫米)</source>
        <translation>Až 14 štítků na stránku A4 (99,1*38,1 mm)</translation>
    </message>
    <message>
        <source>请选择PDF格式</source>
        <translation>Vyberte formát PDF</translation>
    </message>
    <message>
        <source>标签纸格式列表无法读取</source>
        <translation>Seznam formátů archů štítků nelze načíst.</translation>
    </message>
    <message>
        <source>所选格式无法裁剪，请选择其他格式</source>
        <translation>Tento formát nemůže vyříznout štítky. Vyberte jiný formát.</translation>
    </message>
    <message>
        <source>没有可导入的标签</source>
        <translation>Nejsou žádné štítky k importu.</translation>
    </message>
</context>
</TS>
