<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择标签模式</source>
        <translation>Scegli il tipo di etichetta</translation>
    </message>
    <message>
        <source>新建间隙纸</source>
        <translation>Nuova etichetta con interspazio</translation>
    </message>
    <message>
        <source>新建连续纸</source>
        <translation>Nuova etichetta continua</translation>
    </message>
    <message>
        <source>新建多列/多行标签</source>
        <translation>Nuova etichetta a più righe / colonne</translation>
    </message>
    <message>
        <source>新建黑标纸</source>
        <translation>Nuova etichetta con marca nera</translation>
    </message>
    <message>
        <source>请选择标签形状</source>
        <translation>Scegli la forma dell'etichetta</translation>
    </message>
    <message>
        <source>方形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>旋转180打印</source>
        <translation>Stampa ruotata di 180°</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>选择标签格式导向</source>
        <translation>Nuova etichetta</translation>
    </message>
    <message>
        <source>选择标签格式向导</source>
        <translation>Nuova etichetta</translation>
    </message>
    <message>
        <source>选择系统内定尺寸标签</source>
        <translation>Scegli un formato di etichetta predefinito</translation>
    </message>
    <message>
        <source>多列/多行标签即将推出</source>
        <translation>Le etichette a più righe e colonne saranno presto disponibili.</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>Tipo di etichetta</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>标准视图</source>
        <translation>Vista standard</translation>
    </message>
    <message>
        <source>横向视图</source>
        <translation>Vista orizzontale</translation>
    </message>
    <message>
        <source>模板背景可编辑</source>
        <translation>Sfondo del modello modificabile</translation>
    </message>
    <message>
        <source>模板背景不可编辑</source>
        <translation>Sfondo del modello fisso</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Nessun modello</translation>
    </message>
    <message>
        <source>输入名称或尺寸</source>
        <translation>Nome o formato</translation>
    </message>
    <message>
        <source>毫米(mm)</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>英寸(in)</source>
        <translation>pollice</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>La rete non è disponibile.</translation>
    </message>
    <message>
        <source>模板下载失败</source>
        <translation>Impossibile scaricare il modello.</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Nome etichetta</translation>
    </message>
    <message>
        <source>预设尺寸和模板需要配置在线服务</source>
        <translation>Le dimensioni predefinite e i modelli richiedono il servizio online, che non è configurato.</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>物流</source>
        <translation>Logistica</translation>
    </message>
    <message>
        <source>价签</source>
        <translation>Etichette prezzi</translation>
    </message>
</context>
</TS>
