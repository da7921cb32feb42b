<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>打印设置</source>
        <translation>Configuración de impresión</translation>
    </message>
    <message>
        <source>份数</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>逐份打印</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <source>反白</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>打印质量</source>
        <translation>Calidad de impresión</translation>
    </message>
    <message>
        <source>打印浓度</source>
        <translation>Densidad de impresión</translation>
    </message>
    <message>
        <source>跳至打印机设置</source>
        <translation>Configuración de la impresora</translation>
    </message>
    <message>
        <source>文本和图像</source>
        <translation>Texto e imagen</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>输入要打印范围（只支持当前文件页数范围）。例如1-5，9，13（将会打印1-5页，9页，13页）</source>
        <translation>Introduzca las páginas que desea imprimir (dentro de las páginas de este archivo); por ejemplo, 1-5,9,13 imprime las páginas 1 a 5, 9 y 13.</translation>
    </message>
    <message>
        <source>打印机特性</source>
        <translation>Funciones de la impresora</translation>
    </message>
    <message>
        <source>打印机选项</source>
        <translation>Opciones de la impresora</translation>
    </message>
    <message>
        <source>纸张设置</source>
        <translation>Configuración del papel</translation>
    </message>
    <message>
        <source>打印方式</source>
        <translation>Método de impresión</translation>
    </message>
    <message>
        <source>浓度</source>
        <translation>Oscuridad</translation>
    </message>
    <message>
        <source>打印速度</source>
        <translation>Velocidad de impresión</translation>
    </message>
    <message>
        <source>颜色选项</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>打印后走纸</source>
        <translation>Avanzar papel tras imprimir</translation>
    </message>
    <message>
        <source>打印后操作</source>
        <translation>Después de imprimir</translation>
    </message>
    <message>
        <source>间隙或黑标高度</source>
        <translation>Altura de separación o marca negra</translation>
    </message>
    <message>
        <source>间隙或黑标偏移</source>
        <translation>Desplazamiento de separación o marca negra</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Desplazamiento horizontal</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Desplazamiento vertical</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Etiqueta redonda</translation>
    </message>
    <message>
        <source>热敏</source>
        <translation>Térmica directa</translation>
    </message>
    <message>
        <source>热转印</source>
        <translation>Transferencia térmica</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>撕纸</source>
        <translation>Rasgar</translation>
    </message>
    <message>
        <source>剥离</source>
        <translation>Despegar</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>添加打印机</source>
        <translation>Añadir impresora</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>请在桌面的打印机设置中，或在打印服务器的网页 %2 上点击“添加打印机”，选择“%1”驱动；或者重新插拔打印机USB</source>
        <translation>Añada la impresora en la configuración de impresoras del escritorio, o en la página %2 del servidor de impresión con «Añadir impresora», y elija el controlador «%1». O bien desconecte el cable USB de la impresora y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>打印队列“%1”位于这台打印机的地址，但它是用另一厂商的驱动“%2”建立的：这台打印机读不懂该队列发送的内容，因此不使用它。</source>
        <translation>La cola de impresión «%1» está en la dirección de esta impresora, pero se creó con «%2», el controlador de otro fabricante: la impresora no puede leer lo que envía esa cola, por lo que no se usa.</translation>
    </message>
    <message>
        <source>打印机已断开连接，标签未完整打印。</source>
        <translation>La impresora se desconectó; la etiqueta no se imprimió por completo.</translation>
    </message>
    <message>
        <source>打印机未能完成标签的打印。</source>
        <translation>La impresora no pudo terminar de imprimir la etiqueta.</translation>
    </message>
    <message>
        <source>纸仓盖已打开</source>
        <translation>La tapa del compartimento del papel está abierta.</translation>
    </message>
    <message>
        <source>打印机错误</source>
        <translation>Error de la impresora</translation>
    </message>
    <message>
        <source>请检查打印机纸张状况，确保有纸张；如有卡纸或未打印，请检查并解决；若实际纸张与app中设定不符，请调整设置。</source>
        <translation>Compruebe el papel de la impresora y asegúrese de que hay papel cargado. Si el papel se ha atascado o no se ha impreso nada, solucione el problema. Si el papel cargado no coincide con la etiqueta configurada en Tabrino, cambie la configuración.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>1-N，N</source>
        <translation>1-N, N</translation>
    </message>
    <message>
        <source>白色打印为黑色，黑色打印为白色</source>
        <translation>Imprime el blanco como negro y el negro como blanco</translation>
    </message>
</context>
</TS>
