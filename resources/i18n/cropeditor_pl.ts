<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>每页A4纸最多21个标签(63.5*38.1毫米)</source>
        <translation>Do 21 etykiet na stronie A4 (63,5*38,1 mm)</translation>
    </message>
    <message>
        <source>每张US信纸最多30个标签(1英寸x2-5/8英寸)</source>
        <translation>Do 30 etykiet na arkuszu US Letter (1 cal x 2-5/8 cala)</translation>
    </message>
    <message>
        <source>每页A4纸最多14个标签(99.1*38.1毫米)</source>
        <translation>Do 14 etykiet na stronie A4 (99,1*38,1 mm)</translation>
    </message>
    <message>
        <source>请选择PDF格式</source>
        <translation>Wybierz format PDF</translation>
    </message>
    <message>
        <source>标签纸格式列表无法读取</source>
        <translation>Nie można odczytać listy formatów arkuszy etykiet.</translation>
    </message>
    <message>
        <source>所选格式无法裁剪，请选择其他格式</source>
        <translation>Ten format nie może wyciąć etykiet. Wybierz inny format.</translation>
    </message>
    <message>
        <source>没有可导入的标签</source>
        <translation>Brak etykiet do zaimportowania.</translation>
    </message>
</context>
</TS>
