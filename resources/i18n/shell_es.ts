<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source> 文件 </source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source> 编辑 </source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source> 帮助 </source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>导入PDF</source>
        <translation>Importar PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>首选项</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>退出 Tabrino</source>
        <translation>Salir de Tabrino</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>删除对象</source>
        <translation>Eliminar objetos</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>适应设计区域</source>
        <translation>Ajustar al área de diseño</translation>
    </message>
    <message>
        <source>标尺和引导线</source>
        <translation>Reglas y guías</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Mostrar reglas</translation>
    </message>
    <message>
        <source>显示引导线</source>
        <translation>Mostrar guías</translation>
    </message>
    <message>
        <source>度量单位</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>英制（英寸）</source>
        <translation>Imperial (pulgadas)</translation>
    </message>
    <message>
        <source>公制（毫米）</source>
        <translation>Métrico (milímetros)</translation>
    </message>
    <message>
        <source>帮助内容</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>使用技巧</source>
        <translation>Consejos rápidos</translation>
    </message>
    <message>
        <source>新标签</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>设计标签</source>
        <translation>Diseñar etiquetas</translation>
    </message>
    <message>
        <source>产品说明书</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>教程视频</source>
        <translation>Vídeos tutoriales</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importar datos</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>关于 Tabrino</source>
        <translation>Acerca de Tabrino</translation>
    </message>
    <message>
        <source>该文件不是标签文件</source>
        <translation>Este archivo no es un archivo de etiqueta.</translation>
    </message>
    <message>
        <source>打开截图权限</source>
        <translation>Permitir captura de pantalla</translation>
    </message>
    <message>
        <source>此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。</source>
        <translation>Este escritorio (Wayland) no permite que Tabrino capture la pantalla. Permita las capturas de pantalla para Tabrino en la configuración de privacidad o de uso compartido de pantalla del escritorio, o inicie sesión con una sesión X11.</translation>
    </message>
    <message>
        <source>选择要导入的数据</source>
        <translation>Elija los datos que desea importar</translation>
    </message>
    <message>
        <source>列%1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>部分元素未打开</source>
        <translation>Algunos elementos no se abrieron</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个原样保留，保存时一并写回。</source>
        <translation>Esta etiqueta tiene más de %1 elementos. Solo se muestran los %1 primeros; los otros %2 se conservan sin cambios y se guardan con la etiqueta.</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个未读取，请另存为新文件，原文件保持不变。</source>
        <translation>Esta etiqueta tiene más de %1 elementos. Solo se muestran los %1 primeros; los otros %2 no se leyeron. Guarde la etiqueta con otro nombre para que el archivo original los conserve.</translation>
    </message>
</context>
</TS>
