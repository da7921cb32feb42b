<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>工具栏</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>对齐并排列</source>
        <translation>Allinea e disponi</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>概要区</source>
        <translation>Struttura</translation>
    </message>
    <message>
        <source>可以新建自定义尺寸标签或系统内定尺寸标签。</source>
        <translation>Crea un'etichetta con dimensioni personalizzate o con una delle dimensioni predefinite.</translation>
    </message>
    <message>
        <source>tabrino支持打开.kvl格式标签。</source>
        <translation>Tabrino apre le etichette in formato .kvl.</translation>
    </message>
    <message>
        <source>编辑和打开PFD文档</source>
        <translation>Apri e modifica documenti PDF</translation>
    </message>
    <message>
        <source>一键新建、专业模板</source>
        <translation>Modelli professionali con un clic</translation>
    </message>
    <message>
        <source>方便找到最近的使用过的文件，可以快速打开。</source>
        <translation>Trova i file usati di recente e aprili rapidamente.</translation>
    </message>
    <message>
        <source>可添加文本、图像、形状、线条、边框、时间/日期、条形码、二维码或计数器对象添加到标签</source>
        <translation>Aggiungi all'etichetta testo, immagini, forme, linee, bordi, data/ora, codici a barre, codici QR o contatori.</translation>
    </message>
    <message>
        <source>对齐并排列对象，使其在标签上的位置更准确。</source>
        <translation>Allinea e disponi gli oggetti per posizionarli con precisione sull'etichetta.</translation>
    </message>
    <message>
        <source>从电子表格导入数据，以自动创建多个标签</source>
        <translation>Importa dati da un foglio di calcolo per creare automaticamente più etichette.</translation>
    </message>
    <message>
        <source>该设置为单次打印标签设置，不会影响系统打印设置。</source>
        <translation>Queste impostazioni valgono solo per questa stampa e non cambiano le impostazioni di stampa del sistema.</translation>
    </message>
    <message>
        <source>该区域为控制面板，可以对工具栏中对应的元素进行设置。</source>
        <translation>Questo è il pannello di controllo: qui imposti l'elemento scelto nella barra degli strumenti.</translation>
    </message>
    <message>
        <source>概要区中显示标签内全部元素，可以进行图层拖动以及图层锁定。</source>
        <translation>La struttura mostra tutti gli elementi dell'etichetta; trascina i livelli per riordinarli o bloccali.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fine</translation>
    </message>
</context>
</TS>
