<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>插入</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Não foi possível capturar o ecrã.</translation>
    </message>
    <message>
        <source>拖动鼠标选择区域，回车或双击插入，Esc取消</source>
        <translation>Arraste para selecionar uma área. Enter ou duplo clique insere-a, Esc cancela.</translation>
    </message>
</context>
</TS>
