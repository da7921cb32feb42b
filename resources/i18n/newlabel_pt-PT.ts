<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择标签模式</source>
        <translation>Escolha o tipo de etiqueta</translation>
    </message>
    <message>
        <source>新建间隙纸</source>
        <translation>Nova etiqueta com intervalo</translation>
    </message>
    <message>
        <source>新建连续纸</source>
        <translation>Nova etiqueta contínua</translation>
    </message>
    <message>
        <source>新建多列/多行标签</source>
        <translation>Nova etiqueta de várias linhas / colunas</translation>
    </message>
    <message>
        <source>新建黑标纸</source>
        <translation>Nova etiqueta com marca preta</translation>
    </message>
    <message>
        <source>请选择标签形状</source>
        <translation>Escolha a forma da etiqueta</translation>
    </message>
    <message>
        <source>方形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Retângulo arredondado</translation>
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
        <translation>Largura</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diâmetro</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>旋转180打印</source>
        <translation>Imprimir rodado 180°</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>选择标签格式导向</source>
        <translation>Nova etiqueta</translation>
    </message>
    <message>
        <source>选择标签格式向导</source>
        <translation>Nova etiqueta</translation>
    </message>
    <message>
        <source>选择系统内定尺寸标签</source>
        <translation>Escolha um tamanho de etiqueta predefinido</translation>
    </message>
    <message>
        <source>多列/多行标签即将推出</source>
        <translation>As etiquetas de várias linhas e colunas estarão disponíveis em breve.</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>Tipo de etiqueta</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>标准视图</source>
        <translation>Vista padrão</translation>
    </message>
    <message>
        <source>横向视图</source>
        <translation>Vista horizontal</translation>
    </message>
    <message>
        <source>模板背景可编辑</source>
        <translation>Fundo do modelo editável</translation>
    </message>
    <message>
        <source>模板背景不可编辑</source>
        <translation>Fundo do modelo fixo</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Em branco</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Sem modelos</translation>
    </message>
    <message>
        <source>输入名称或尺寸</source>
        <translation>Nome ou tamanho</translation>
    </message>
    <message>
        <source>毫米(mm)</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>英寸(in)</source>
        <translation>polegada</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>A rede não está disponível.</translation>
    </message>
    <message>
        <source>模板下载失败</source>
        <translation>Não foi possível transferir o modelo.</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Nome da etiqueta</translation>
    </message>
    <message>
        <source>预设尺寸和模板需要配置在线服务</source>
        <translation>Os tamanhos predefinidos e os modelos precisam do serviço online, que não está configurado.</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>物流</source>
        <translation>Logística</translation>
    </message>
    <message>
        <source>价签</source>
        <translation>Etiquetas de preço</translation>
    </message>
</context>
</TS>
