<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>收藏夹</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>Imágenes prediseñadas</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>商务</source>
        <translation>Negocios</translation>
    </message>
    <message>
        <source>电气符号</source>
        <translation>Símbolos eléctricos</translation>
    </message>
    <message>
        <source>邮寄和货运</source>
        <translation>Correo y carga</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>应急和预警</source>
        <translation>Emergencia y advertencia</translation>
    </message>
    <message>
        <source>天气和季节</source>
        <translation>Tiempo y estaciones</translation>
    </message>
    <message>
        <source>后台返回</source>
        <translation>Del servidor</translation>
    </message>
</context>
</TS>
