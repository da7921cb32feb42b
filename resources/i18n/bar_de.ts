<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>已断开连接</source>
        <translation>getrennt</translation>
    </message>
    <message>
        <source>请安装驱动/连接打印机...</source>
        <translation>Treiber installieren / Drucker verbinden...</translation>
    </message>
    <message>
        <source>选择打印机</source>
        <translation>Drucker wählen</translation>
    </message>
    <message>
        <source>1 个标签</source>
        <translation>1 Etikett</translation>
    </message>
    <message>
        <source>个标签</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>蓝牙设备列表</source>
        <translation>Bluetooth-Drucker</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>正在裁剪...</source>
        <translation>Zuschneiden...</translation>
    </message>
    <message>
        <source>正在加载中...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>新建标签样式不适配5ZL和527，是否打印?</source>
        <translation>Diese Etikettengröße passt eventuell nicht zum 5ZL und 527. Trotzdem drucken?</translation>
    </message>
    <message>
        <source>当前标签样式不适配557，是否打印？</source>
        <translation>Dieses Etikett passt nicht zum 557 (nur Schwarzmarkenpapier). Trotzdem drucken?</translation>
    </message>
    <message>
        <source>用户打印机与编辑页面不一致 点击确认切换</source>
        <translation>Die Rolle im Drucker passt nicht zu diesem Etikett. Mit OK wird das Etikett umgestellt.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再显示</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>自定义标签</source>
        <translation>Eigenes Etikett</translation>
    </message>
    <message>
        <source>未连接打印机：请通过USB或蓝牙连接</source>
        <translation>Kein Drucker: per USB oder Bluetooth verbinden</translation>
    </message>
    <message>
        <source>未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。</source>
        <translation>Es ist kein Drucker verbunden. Schließen Sie einen Etikettendrucker mit seinem USB-Kabel an oder verbinden Sie einen über die Bluetooth-Taste neben der Druckerliste, und drucken Sie dann erneut.</translation>
    </message>
</context>
</TS>
