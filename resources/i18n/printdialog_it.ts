<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>打印设置</source>
        <translation>Impostazioni di stampa</translation>
    </message>
    <message>
        <source>份数</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>逐份打印</source>
        <translation>Fascicola</translation>
    </message>
    <message>
        <source>反白</source>
        <translation>Invertito</translation>
    </message>
    <message>
        <source>打印质量</source>
        <translation>Qualità di stampa</translation>
    </message>
    <message>
        <source>打印浓度</source>
        <translation>Densità di stampa</translation>
    </message>
    <message>
        <source>跳至打印机设置</source>
        <translation>Impostazioni stampante</translation>
    </message>
    <message>
        <source>文本和图像</source>
        <translation>Testo e immagine</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>输入要打印范围（只支持当前文件页数范围）。例如1-5，9，13（将会打印1-5页，9页，13页）</source>
        <translation>Inserisci le pagine da stampare (tra quelle di questo file), ad es. 1-5,9,13 stampa le pagine da 1 a 5, 9 e 13.</translation>
    </message>
    <message>
        <source>打印机特性</source>
        <translation>Funzioni della stampante</translation>
    </message>
    <message>
        <source>打印机选项</source>
        <translation>Opzioni stampante</translation>
    </message>
    <message>
        <source>纸张设置</source>
        <translation>Impostazioni carta</translation>
    </message>
    <message>
        <source>打印方式</source>
        <translation>Metodo di stampa</translation>
    </message>
    <message>
        <source>浓度</source>
        <translation>Scurezza</translation>
    </message>
    <message>
        <source>打印速度</source>
        <translation>Velocità di stampa</translation>
    </message>
    <message>
        <source>颜色选项</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>打印后走纸</source>
        <translation>Avanzamento dopo la stampa</translation>
    </message>
    <message>
        <source>打印后操作</source>
        <translation>Dopo la stampa</translation>
    </message>
    <message>
        <source>间隙或黑标高度</source>
        <translation>Altezza interspazio o marca nera</translation>
    </message>
    <message>
        <source>间隙或黑标偏移</source>
        <translation>Scostamento interspazio o marca nera</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Scostamento orizzontale</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Scostamento verticale</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Etichetta rotonda</translation>
    </message>
    <message>
        <source>热敏</source>
        <translation>Termico diretto</translation>
    </message>
    <message>
        <source>热转印</source>
        <translation>Trasferimento termico</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>撕纸</source>
        <translation>Strappo</translation>
    </message>
    <message>
        <source>剥离</source>
        <translation>Spellicolamento</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>添加打印机</source>
        <translation>Aggiungi stampante</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>请在桌面的打印机设置中，或在打印服务器的网页 %2 上点击“添加打印机”，选择“%1”驱动；或者重新插拔打印机USB</source>
        <translation>Aggiungi la stampante nelle impostazioni delle stampanti del desktop oppure nella pagina %2 del server di stampa con «Aggiungi stampante», e scegli il driver «%1». Oppure scollega il cavo USB della stampante e ricollegalo.</translation>
    </message>
    <message>
        <source>打印队列“%1”位于这台打印机的地址，但它是用另一厂商的驱动“%2”建立的：这台打印机读不懂该队列发送的内容，因此不使用它。</source>
        <translation>La coda di stampa «%1» si trova all'indirizzo di questa stampante, ma è stata creata con «%2», il driver di un altro produttore: la stampante non può leggere ciò che quella coda invia, quindi non viene usata.</translation>
    </message>
    <message>
        <source>打印机已断开连接，标签未完整打印。</source>
        <translation>La stampante è stata disconnessa; l'etichetta non è stata stampata completamente.</translation>
    </message>
    <message>
        <source>打印机未能完成标签的打印。</source>
        <translation>La stampante non è riuscita a completare la stampa dell'etichetta.</translation>
    </message>
    <message>
        <source>纸仓盖已打开</source>
        <translation>Il coperchio del vano carta è aperto.</translation>
    </message>
    <message>
        <source>打印机错误</source>
        <translation>Errore della stampante</translation>
    </message>
    <message>
        <source>请检查打印机纸张状况，确保有纸张；如有卡纸或未打印，请检查并解决；若实际纸张与app中设定不符，请调整设置。</source>
        <translation>Controlla la carta nella stampante e assicurati che sia caricata. Se la carta è inceppata o non è stato stampato nulla, risolvi il problema. Se la carta caricata non corrisponde all'etichetta impostata in Tabrino, modifica le impostazioni.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Stampa non riuscita</translation>
    </message>
    <message>
        <source>1-N，N</source>
        <translation>1-N, N</translation>
    </message>
    <message>
        <source>白色打印为黑色，黑色打印为白色</source>
        <translation>Stampa il bianco come nero e il nero come bianco</translation>
    </message>
</context>
</TS>
