<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>已断开连接</source>
        <translation>desligada</translation>
    </message>
    <message>
        <source>请安装驱动/连接打印机...</source>
        <translation>Instale o controlador / ligue uma impressora...</translation>
    </message>
    <message>
        <source>选择打印机</source>
        <translation>Escolher impressora</translation>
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
        <translation>Impressoras Bluetooth</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>ligada</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>não ligada</translation>
    </message>
    <message>
        <source>正在裁剪...</source>
        <translation>A recortar...</translation>
    </message>
    <message>
        <source>正在加载中...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>新建标签样式不适配5ZL和527，是否打印?</source>
        <translation>Este tamanho de etiqueta pode não ser adequado para os modelos 5ZL e 527. Imprimir mesmo assim?</translation>
    </message>
    <message>
        <source>当前标签样式不适配557，是否打印？</source>
        <translation>Esta etiqueta não é adequada para o modelo 557 (apenas papel com marca preta). Imprimir mesmo assim?</translation>
    </message>
    <message>
        <source>用户打印机与编辑页面不一致 点击确认切换</source>
        <translation>A etiqueta carregada na impressora é diferente desta. Clique em OK para mudar para ela.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再显示</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>自定义标签</source>
        <translation>Etiqueta personalizada</translation>
    </message>
    <message>
        <source>未连接打印机：请通过USB或蓝牙连接</source>
        <translation>Sem impressora: ligue uma por USB ou Bluetooth</translation>
    </message>
    <message>
        <source>未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。</source>
        <translation>Nenhuma impressora está ligada. Ligue uma impressora de etiquetas com o respetivo cabo USB, ou ligue uma com o botão Bluetooth junto à lista de impressoras, e imprima novamente.</translation>
    </message>
</context>
</TS>
