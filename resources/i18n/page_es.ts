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
    <message>
        <source>删除行</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Eliminar columna</translation>
    </message>
    <message>
        <source>上方插入行</source>
        <translation>Insertar fila encima</translation>
    </message>
    <message>
        <source>左侧插入列</source>
        <translation>Insertar columna a la izquierda</translation>
    </message>
    <message>
        <source>合并单元格</source>
        <translation>Combinar celdas</translation>
    </message>
    <message>
        <source>拆分单元格</source>
        <translation>Dividir celdas</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>顶端</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>底端</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <source>对齐到标签</source>
        <translation>Alinear con la etiqueta</translation>
    </message>
    <message>
        <source>对齐对象</source>
        <translation>Alinear objetos</translation>
    </message>
    <message>
        <source>排列</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>前置</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>后置</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>新建%1(Command+N)</source>
        <translation>Nuevo%1(Ctrl+N)</translation>
    </message>
    <message>
        <source>打开%1(Command+O)</source>
        <translation>Abrir%1(Ctrl+O)</translation>
    </message>
    <message>
        <source>保存%1(Command+S)</source>
        <translation>Guardar%1(Ctrl+S)</translation>
    </message>
    <message>
        <source>撤销%1(Command+Z)</source>
        <translation>Deshacer%1(Ctrl+Z)</translation>
    </message>
    <message>
        <source>恢复%1(Command+Y)</source>
        <translation>Rehacer%1(Ctrl+Y)</translation>
    </message>
    <message>
        <source>适应设计区域%1(Command+0)</source>
        <translation>Ajustar al área de diseño%1(Ctrl+0)</translation>
    </message>
    <message>
        <source>100% (Command +  l)</source>
        <translation>100% (Ctrl+1)</translation>
    </message>
    <message>
        <source>查看数据</source>
        <translation>Ver datos</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>出纸方向</source>
        <translation>Dirección de salida del papel</translation>
    </message>
    <message>
        <source>封面保存失败</source>
        <translation>No se pudo guardar la imagen de portada.</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>No se pudo exportar.</translation>
    </message>
</context>
</TS>
