<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source> 文件 </source>
        <translation>Ficheiro</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Novo</translation>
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
        <translation>Preferências</translation>
    </message>
    <message>
        <source>退出 Tabrino</source>
        <translation>Sair do Tabrino</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Refazer</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>删除对象</source>
        <translation>Eliminar objetos</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>适应设计区域</source>
        <translation>Ajustar à área de desenho</translation>
    </message>
    <message>
        <source>标尺和引导线</source>
        <translation>Réguas e guias</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Mostrar réguas</translation>
    </message>
    <message>
        <source>显示引导线</source>
        <translation>Mostrar guias</translation>
    </message>
    <message>
        <source>度量单位</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>英制（英寸）</source>
        <translation>Imperial (polegadas)</translation>
    </message>
    <message>
        <source>公制（毫米）</source>
        <translation>Métrico (milímetros)</translation>
    </message>
    <message>
        <source>帮助内容</source>
        <translation>Conteúdo da ajuda</translation>
    </message>
    <message>
        <source>使用技巧</source>
        <translation>Sugestões rápidas</translation>
    </message>
    <message>
        <source>新标签</source>
        <translation>Nova etiqueta</translation>
    </message>
    <message>
        <source>设计标签</source>
        <translation>Criar etiquetas</translation>
    </message>
    <message>
        <source>产品说明书</source>
        <translation>Guia do utilizador</translation>
    </message>
    <message>
        <source>教程视频</source>
        <translation>Vídeos tutoriais</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importar dados</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>关于 Tabrino</source>
        <translation>Acerca do Tabrino</translation>
    </message>
    <message>
        <source>该文件不是标签文件</source>
        <translation>Este ficheiro não é um ficheiro de etiqueta.</translation>
    </message>
    <message>
        <source>打开截图权限</source>
        <translation>Permitir captura de ecrã</translation>
    </message>
    <message>
        <source>此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。</source>
        <translation>Este ambiente de trabalho (Wayland) não permite que o Tabrino capture o ecrã. Permita capturas de ecrã para o Tabrino nas definições de privacidade ou de partilha de ecrã do ambiente de trabalho, ou inicie sessão numa sessão X11.</translation>
    </message>
    <message>
        <source>选择要导入的数据</source>
        <translation>Escolha os dados a importar</translation>
    </message>
    <message>
        <source>列%1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>部分元素未打开</source>
        <translation>Alguns elementos não foram abertos</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个原样保留，保存时一并写回。</source>
        <translation>Esta etiqueta tem mais de %1 elementos. Só são mostrados os primeiros %1; os outros %2 são mantidos sem alterações e guardados com a etiqueta.</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个未读取，请另存为新文件，原文件保持不变。</source>
        <translation>Esta etiqueta tem mais de %1 elementos. Só são mostrados os primeiros %1; os outros %2 não foram lidos. Guarde a etiqueta com um novo nome para que o ficheiro original os mantenha.</translation>
    </message>
</context>
</TS>
