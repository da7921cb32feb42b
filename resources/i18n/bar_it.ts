<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>已断开连接</source>
        <translation>disconnessa</translation>
    </message>
    <message>
        <source>请安装驱动/连接打印机...</source>
        <translation>Installa il driver / collega una stampante...</translation>
    </message>
    <message>
        <source>选择打印机</source>
        <translation>Scegli stampante</translation>
    </message>
    <message>
        <source>1 个标签</source>
        <translation>1 etichetta</translation>
    </message>
    <message>
        <source>个标签</source>
        <translation>etichette</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>蓝牙设备列表</source>
        <translation>Stampanti Bluetooth</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>connessa</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>non connessa</translation>
    </message>
    <message>
        <source>正在裁剪...</source>
        <translation>Ritaglio in corso...</translation>
    </message>
    <message>
        <source>正在加载中...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>新建标签样式不适配5ZL和527，是否打印?</source>
        <translation>Questo formato di etichetta potrebbe non essere adatto ai modelli 5ZL e 527. Stampare comunque?</translation>
    </message>
    <message>
        <source>当前标签样式不适配557，是否打印？</source>
        <translation>Questa etichetta non è adatta al modello 557 (solo carta con marca nera). Stampare comunque?</translation>
    </message>
    <message>
        <source>用户打印机与编辑页面不一致 点击确认切换</source>
        <translation>L'etichetta caricata nella stampante è diversa da questa. Fai clic su OK per passare a quella.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再显示</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>自定义标签</source>
        <translation>Etichetta personalizzata</translation>
    </message>
    <message>
        <source>未连接打印机：请通过USB或蓝牙连接</source>
        <translation>Nessuna stampante: collegane una via USB o Bluetooth</translation>
    </message>
    <message>
        <source>未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。</source>
        <translation>Nessuna stampante collegata. Collega una stampante di etichette con il suo cavo USB, oppure collegane una con il pulsante Bluetooth accanto all'elenco delle stampanti, poi stampa di nuovo.</translation>
    </message>
</context>
</TS>
