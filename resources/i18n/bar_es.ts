<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>已断开连接</source>
        <translation>desconectada</translation>
    </message>
    <message>
        <source>请安装驱动/连接打印机...</source>
        <translation>Instale el controlador / conecte una impresora...</translation>
    </message>
    <message>
        <source>选择打印机</source>
        <translation>Elegir impresora</translation>
    </message>
    <message>
        <source>1 个标签</source>
        <translation>1 etiqueta</translation>
    </message>
    <message>
        <source>个标签</source>
        <translation>etiquetas</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>蓝牙设备列表</source>
        <translation>Impresoras Bluetooth</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>conectada</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>no conectada</translation>
    </message>
    <message>
        <source>正在裁剪...</source>
        <translation>Recortando...</translation>
    </message>
    <message>
        <source>正在加载中...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>新建标签样式不适配5ZL和527，是否打印?</source>
        <translation>Es posible que este tamaño de etiqueta no sea adecuado para los modelos 5ZL y 527. ¿Imprimir de todos modos?</translation>
    </message>
    <message>
        <source>当前标签样式不适配557，是否打印？</source>
        <translation>Esta etiqueta no es adecuada para el modelo 557 (solo papel con marca negra). ¿Imprimir de todos modos?</translation>
    </message>
    <message>
        <source>用户打印机与编辑页面不一致 点击确认切换</source>
        <translation>La etiqueta cargada en la impresora es distinta de esta. Haga clic en Aceptar para cambiar a ella.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>不再显示</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>自定义标签</source>
        <translation>Etiqueta personalizada</translation>
    </message>
    <message>
        <source>未连接打印机：请通过USB或蓝牙连接</source>
        <translation>Sin impresora: conecte una por USB o Bluetooth</translation>
    </message>
    <message>
        <source>未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。</source>
        <translation>No hay ninguna impresora conectada. Conecte una impresora de etiquetas con su cable USB, o conecte una con el botón Bluetooth junto a la lista de impresoras, y vuelva a imprimir.</translation>
    </message>
</context>
</TS>
