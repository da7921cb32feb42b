<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>收藏夹</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>Clipart</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Setas</translation>
    </message>
    <message>
        <source>商务</source>
        <translation>Negócios</translation>
    </message>
    <message>
        <source>电气符号</source>
        <translation>Símbolos elétricos</translation>
    </message>
    <message>
        <source>邮寄和货运</source>
        <translation>Correio e carga</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>应急和预警</source>
        <translation>Emergência e aviso</translation>
    </message>
    <message>
        <source>天气和季节</source>
        <translation>Tempo e estações</translation>
    </message>
    <message>
        <source>后台返回</source>
        <translation>Do servidor</translation>
    </message>
</context>
</TS>
