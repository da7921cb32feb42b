<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Icona</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Contatore</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Cattura schermo</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>La libreria di icone non è ancora disponibile.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Impossibile leggere l'immagine.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Operazione non riuscita</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Salvare il file corrente?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Elimina riga</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Elimina colonna</translation>
    </message>
    <message>
        <source>上方插入行</source>
        <translation>Inserisci riga sopra</translation>
    </message>
    <message>
        <source>左侧插入列</source>
        <translation>Inserisci colonna a sinistra</translation>
    </message>
    <message>
        <source>合并单元格</source>
        <translation>Unisci celle</translation>
    </message>
    <message>
        <source>拆分单元格</source>
        <translation>Dividi celle</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Raggruppa</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>顶端</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>底端</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Distribuisci orizzontalmente</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Distribuisci verticalmente</translation>
    </message>
    <message>
        <source>对齐到标签</source>
        <translation>Allinea all'etichetta</translation>
    </message>
    <message>
        <source>对齐对象</source>
        <translation>Allinea oggetti</translation>
    </message>
    <message>
        <source>排列</source>
        <translation>Disponi</translation>
    </message>
    <message>
        <source>前置</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>后置</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>Porta in secondo piano</translation>
    </message>
    <message>
        <source>新建%1(Command+N)</source>
        <translation>Nuovo%1(Ctrl+N)</translation>
    </message>
    <message>
        <source>打开%1(Command+O)</source>
        <translation>Apri%1(Ctrl+O)</translation>
    </message>
    <message>
        <source>保存%1(Command+S)</source>
        <translation>Salva%1(Ctrl+S)</translation>
    </message>
    <message>
        <source>撤销%1(Command+Z)</source>
        <translation>Annulla%1(Ctrl+Z)</translation>
    </message>
    <message>
        <source>恢复%1(Command+Y)</source>
        <translation>Ripeti%1(Ctrl+Y)</translation>
    </message>
    <message>
        <source>适应设计区域%1(Command+0)</source>
        <translation>Adatta all'area di progettazione%1(Ctrl+0)</translation>
    </message>
    <message>
        <source>100% (Command +  l)</source>
        <translation>100% (Ctrl+1)</translation>
    </message>
    <message>
        <source>查看数据</source>
        <translation>Visualizza dati</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Struttura</translation>
    </message>
    <message>
        <source>出纸方向</source>
        <translation>Direzione di uscita della carta</translation>
    </message>
    <message>
        <source>封面保存失败</source>
        <translation>Impossibile salvare l'immagine di copertina.</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Esportazione non riuscita.</translation>
    </message>
</context>
</TS>
