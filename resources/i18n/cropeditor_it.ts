<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>每页A4纸最多21个标签(63.5*38.1毫米)</source>
        <translation>Fino a 21 etichette per pagina A4 (63,5*38,1 mm)</translation>
    </message>
    <message>
        <source>每张US信纸最多30个标签(1英寸x2-5/8英寸)</source>
        <translation>Fino a 30 etichette per foglio US Letter (1 poll. x 2-5/8 poll.)</translation>
    </message>
    <message>
        <source>每页A4纸最多14个标签(99.1*38.1毫米)</source>
        <translation>Fino a 14 etichette per pagina A4 (99,1*38,1 mm)</translation>
    </message>
    <message>
        <source>请选择PDF格式</source>
        <translation>Scegliere il formato PDF</translation>
    </message>
    <message>
        <source>标签纸格式列表无法读取</source>
        <translation>Impossibile leggere l'elenco dei formati dei fogli di etichette.</translation>
    </message>
    <message>
        <source>所选格式无法裁剪，请选择其他格式</source>
        <translation>Questo formato non può ritagliare etichette. Scegliere un altro formato.</translation>
    </message>
    <message>
        <source>没有可导入的标签</source>
        <translation>Non ci sono etichette da importare.</translation>
    </message>
</context>
</TS>
