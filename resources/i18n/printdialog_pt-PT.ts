<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>打印设置</source>
        <translation>Definições de impressão</translation>
    </message>
    <message>
        <source>份数</source>
        <translation>Cópias</translation>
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
        <translation>Atual</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Espelho</translation>
    </message>
    <message>
        <source>逐份打印</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>反白</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>打印质量</source>
        <translation>Qualidade de impressão</translation>
    </message>
    <message>
        <source>打印浓度</source>
        <translation>Densidade de impressão</translation>
    </message>
    <message>
        <source>跳至打印机设置</source>
        <translation>Definições da impressora</translation>
    </message>
    <message>
        <source>文本和图像</source>
        <translation>Texto e imagem</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>输入要打印范围（只支持当前文件页数范围）。例如1-5，9，13（将会打印1-5页，9页，13页）</source>
        <translation>Introduza as páginas a imprimir (dentro das páginas deste ficheiro), por ex. 1-5,9,13 imprime as páginas 1 a 5, 9 e 13.</translation>
    </message>
    <message>
        <source>打印机特性</source>
        <translation>Funcionalidades da impressora</translation>
    </message>
    <message>
        <source>打印机选项</source>
        <translation>Opções da impressora</translation>
    </message>
    <message>
        <source>纸张设置</source>
        <translation>Definições do papel</translation>
    </message>
    <message>
        <source>打印方式</source>
        <translation>Método de impressão</translation>
    </message>
    <message>
        <source>浓度</source>
        <translation>Escuridão</translation>
    </message>
    <message>
        <source>打印速度</source>
        <translation>Velocidade de impressão</translation>
    </message>
    <message>
        <source>颜色选项</source>
        <translation>Modo de cor</translation>
    </message>
    <message>
        <source>打印后走纸</source>
        <translation>Avançar papel após imprimir</translation>
    </message>
    <message>
        <source>打印后操作</source>
        <translation>Após imprimir</translation>
    </message>
    <message>
        <source>间隙或黑标高度</source>
        <translation>Altura do intervalo ou da marca preta</translation>
    </message>
    <message>
        <source>间隙或黑标偏移</source>
        <translation>Deslocamento do intervalo ou da marca preta</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Deslocamento horizontal</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Deslocamento vertical</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Etiqueta redonda</translation>
    </message>
    <message>
        <source>热敏</source>
        <translation>Térmica direta</translation>
    </message>
    <message>
        <source>热转印</source>
        <translation>Transferência térmica</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Escala de cinzentos</translation>
    </message>
    <message>
        <source>撕纸</source>
        <translation>Rasgar</translation>
    </message>
    <message>
        <source>剥离</source>
        <translation>Descolar</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>添加打印机</source>
        <translation>Adicionar impressora</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Abrir definições</translation>
    </message>
    <message>
        <source>请在桌面的打印机设置中，或在打印服务器的网页 %2 上点击“添加打印机”，选择“%1”驱动；或者重新插拔打印机USB</source>
        <translation>Adicione a impressora nas definições de impressoras do ambiente de trabalho, ou na página %2 do servidor de impressão com «Adicionar impressora», e escolha o controlador «%1». Ou desligue o cabo USB da impressora e volte a ligá-lo.</translation>
    </message>
    <message>
        <source>打印队列“%1”位于这台打印机的地址，但它是用另一厂商的驱动“%2”建立的：这台打印机读不懂该队列发送的内容，因此不使用它。</source>
        <translation>A fila de impressão «%1» está no endereço desta impressora, mas foi criada com «%2», o controlador de outro fabricante: a impressora não consegue ler o que essa fila envia, por isso não é utilizada.</translation>
    </message>
    <message>
        <source>打印机已断开连接，标签未完整打印。</source>
        <translation>A impressora foi desligada; a etiqueta não foi impressa por completo.</translation>
    </message>
    <message>
        <source>打印机未能完成标签的打印。</source>
        <translation>A impressora não conseguiu concluir a impressão da etiqueta.</translation>
    </message>
    <message>
        <source>纸仓盖已打开</source>
        <translation>A tampa do compartimento do papel está aberta.</translation>
    </message>
    <message>
        <source>打印机错误</source>
        <translation>Erro da impressora</translation>
    </message>
    <message>
        <source>请检查打印机纸张状况，确保有纸张；如有卡纸或未打印，请检查并解决；若实际纸张与app中设定不符，请调整设置。</source>
        <translation>Verifique o papel na impressora e certifique-se de que está carregado. Se o papel estiver encravado ou nada tiver sido impresso, resolva o problema. Se o papel carregado não corresponder à etiqueta definida no Tabrino, altere as definições.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Falha na impressão</translation>
    </message>
    <message>
        <source>1-N，N</source>
        <translation>1-N, N</translation>
    </message>
    <message>
        <source>白色打印为黑色，黑色打印为白色</source>
        <translation>Imprime o branco como preto e o preto como branco</translation>
    </message>
</context>
</TS>
