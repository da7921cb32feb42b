<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择标签模式</source>
        <translation>Elija el tipo de etiqueta</translation>
    </message>
    <message>
        <source>新建间隙纸</source>
        <translation>Nueva etiqueta con separación</translation>
    </message>
    <message>
        <source>新建连续纸</source>
        <translation>Nueva etiqueta continua</translation>
    </message>
    <message>
        <source>新建多列/多行标签</source>
        <translation>Nueva etiqueta de varias filas / columnas</translation>
    </message>
    <message>
        <source>新建黑标纸</source>
        <translation>Nueva etiqueta con marca negra</translation>
    </message>
    <message>
        <source>请选择标签形状</source>
        <translation>Elija la forma de la etiqueta</translation>
    </message>
    <message>
        <source>方形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>旋转180打印</source>
        <translation>Imprimir girado 180°</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>选择标签格式导向</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>选择标签格式向导</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>选择系统内定尺寸标签</source>
        <translation>Elija un tamaño de etiqueta predefinido</translation>
    </message>
    <message>
        <source>多列/多行标签即将推出</source>
        <translation>Las etiquetas de varias filas y columnas llegarán pronto.</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>Tipo de etiqueta</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>标准视图</source>
        <translation>Vista estándar</translation>
    </message>
    <message>
        <source>横向视图</source>
        <translation>Vista horizontal</translation>
    </message>
    <message>
        <source>模板背景可编辑</source>
        <translation>Fondo de plantilla editable</translation>
    </message>
    <message>
        <source>模板背景不可编辑</source>
        <translation>Fondo de plantilla fijo</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>No hay plantillas</translation>
    </message>
    <message>
        <source>输入名称或尺寸</source>
        <translation>Nombre o tamaño</translation>
    </message>
    <message>
        <source>毫米(mm)</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>英寸(in)</source>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>La red no está disponible.</translation>
    </message>
    <message>
        <source>模板下载失败</source>
        <translation>No se pudo descargar la plantilla.</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Nombre de la etiqueta</translation>
    </message>
    <message>
        <source>预设尺寸和模板需要配置在线服务</source>
        <translation>Los tamaños predefinidos y las plantillas necesitan el servicio en línea, que no está configurado.</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>物流</source>
        <translation>Logística</translation>
    </message>
    <message>
        <source>价签</source>
        <translation>Etiquetas de precio</translation>
    </message>
</context>
</TS>
