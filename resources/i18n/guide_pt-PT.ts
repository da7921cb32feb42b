<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>工具栏</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>对齐并排列</source>
        <translation>Alinhar e organizar</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>Painel de controlo</translation>
    </message>
    <message>
        <source>概要区</source>
        <translation>Estrutura</translation>
    </message>
    <message>
        <source>可以新建自定义尺寸标签或系统内定尺寸标签。</source>
        <translation>Crie uma etiqueta com um tamanho personalizado ou com um dos tamanhos predefinidos.</translation>
    </message>
    <message>
        <source>tabrino支持打开.kvl格式标签。</source>
        <translation>O Tabrino abre etiquetas no formato .kvl.</translation>
    </message>
    <message>
        <source>编辑和打开PFD文档</source>
        <translation>Abrir e editar documentos PDF</translation>
    </message>
    <message>
        <source>一键新建、专业模板</source>
        <translation>Modelos profissionais com um clique</translation>
    </message>
    <message>
        <source>方便找到最近的使用过的文件，可以快速打开。</source>
        <translation>Encontre os ficheiros usados recentemente e abra-os rapidamente.</translation>
    </message>
    <message>
        <source>可添加文本、图像、形状、线条、边框、时间/日期、条形码、二维码或计数器对象添加到标签</source>
        <translation>Adicione à etiqueta texto, imagens, formas, linhas, limites, data/hora, códigos de barras, códigos QR ou contadores.</translation>
    </message>
    <message>
        <source>对齐并排列对象，使其在标签上的位置更准确。</source>
        <translation>Alinhe e organize os objetos para os posicionar com precisão na etiqueta.</translation>
    </message>
    <message>
        <source>从电子表格导入数据，以自动创建多个标签</source>
        <translation>Importe dados de uma folha de cálculo para criar várias etiquetas automaticamente.</translation>
    </message>
    <message>
        <source>该设置为单次打印标签设置，不会影响系统打印设置。</source>
        <translation>Estas definições aplicam-se apenas a esta impressão e não alteram as definições de impressão do sistema.</translation>
    </message>
    <message>
        <source>该区域为控制面板，可以对工具栏中对应的元素进行设置。</source>
        <translation>Este é o painel de controlo: aqui define o elemento escolhido na barra de ferramentas.</translation>
    </message>
    <message>
        <source>概要区中显示标签内全部元素，可以进行图层拖动以及图层锁定。</source>
        <translation>A estrutura mostra todos os elementos da etiqueta; arraste as camadas para as reordenar ou bloqueie-as.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluído</translation>
    </message>
</context>
</TS>
