<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>工具栏</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>对齐并排列</source>
        <translation>Alinear y organizar</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>概要区</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>可以新建自定义尺寸标签或系统内定尺寸标签。</source>
        <translation>Cree una etiqueta con un tamaño propio o con uno de los tamaños predefinidos.</translation>
    </message>
    <message>
        <source>tabrino支持打开.kvl格式标签。</source>
        <translation>Tabrino abre etiquetas en formato .kvl.</translation>
    </message>
    <message>
        <source>编辑和打开PFD文档</source>
        <translation>Abrir y editar documentos PDF</translation>
    </message>
    <message>
        <source>一键新建、专业模板</source>
        <translation>Plantillas profesionales con un solo clic</translation>
    </message>
    <message>
        <source>方便找到最近的使用过的文件，可以快速打开。</source>
        <translation>Encuentre los archivos usados recientemente y ábralos rápidamente.</translation>
    </message>
    <message>
        <source>可添加文本、图像、形状、线条、边框、时间/日期、条形码、二维码或计数器对象添加到标签</source>
        <translation>Añada a la etiqueta texto, imágenes, formas, líneas, bordes, fecha/hora, códigos de barras, códigos QR o contadores.</translation>
    </message>
    <message>
        <source>对齐并排列对象，使其在标签上的位置更准确。</source>
        <translation>Alinee y organice los objetos para colocarlos con precisión en la etiqueta.</translation>
    </message>
    <message>
        <source>从电子表格导入数据，以自动创建多个标签</source>
        <translation>Importe datos de una hoja de cálculo para crear varias etiquetas automáticamente.</translation>
    </message>
    <message>
        <source>该设置为单次打印标签设置，不会影响系统打印设置。</source>
        <translation>Estos ajustes solo se aplican a esta impresión y no cambian los ajustes de impresión del sistema.</translation>
    </message>
    <message>
        <source>该区域为控制面板，可以对工具栏中对应的元素进行设置。</source>
        <translation>Este es el panel de control: aquí se ajusta el elemento elegido en la barra de herramientas.</translation>
    </message>
    <message>
        <source>概要区中显示标签内全部元素，可以进行图层拖动以及图层锁定。</source>
        <translation>El esquema muestra todos los elementos de la etiqueta; arrastre las capas para reordenarlas o bloquéelas.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
</context>
</TS>
