<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Abrir imagen…</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>La biblioteca de iconos aún no está disponible.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>No se puede leer la imagen.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>¿Guardar el archivo actual?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
