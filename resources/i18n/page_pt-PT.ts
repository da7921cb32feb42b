<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>A biblioteca de ícones ainda não está disponível.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Não é possível ler a imagem.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Guardar o ficheiro atual?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Não guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Eliminar linha</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Eliminar coluna</translation>
    </message>
    <message>
        <source>上方插入行</source>
        <translation>Inserir linha acima</translation>
    </message>
    <message>
        <source>左侧插入列</source>
        <translation>Inserir coluna à esquerda</translation>
    </message>
    <message>
        <source>合并单元格</source>
        <translation>Unir células</translation>
    </message>
    <message>
        <source>拆分单元格</source>
        <translation>Dividir células</translation>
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
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>顶端</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>底端</source>
        <translation>Inferior</translation>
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
        <translation>Alinhar com a etiqueta</translation>
    </message>
    <message>
        <source>对齐对象</source>
        <translation>Alinhar objetos</translation>
    </message>
    <message>
        <source>排列</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>前置</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>后置</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>新建%1(Command+N)</source>
        <translation>Novo%1(Ctrl+N)</translation>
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
        <translation>Anular%1(Ctrl+Z)</translation>
    </message>
    <message>
        <source>恢复%1(Command+Y)</source>
        <translation>Refazer%1(Ctrl+Y)</translation>
    </message>
    <message>
        <source>适应设计区域%1(Command+0)</source>
        <translation>Ajustar à área de desenho%1(Ctrl+0)</translation>
    </message>
    <message>
        <source>100% (Command +  l)</source>
        <translation>100% (Ctrl+1)</translation>
    </message>
    <message>
        <source>查看数据</source>
        <translation>Ver dados</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Estrutura</translation>
    </message>
    <message>
        <source>出纸方向</source>
        <translation>Direção de saída do papel</translation>
    </message>
    <message>
        <source>封面保存失败</source>
        <translation>Não foi possível guardar a imagem de capa.</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>A exportação falhou.</translation>
    </message>
</context>
</TS>
