<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>已断开连接</source>
        <translation>deconectată</translation>
    </message>
    <message>
        <source>请安装驱动/连接打印机...</source>
        <translation>Instalați driverul / conectați o imprimantă...</translation>
    </message>
    <message>
        <source>选择打印机</source>
        <translation>Alegeți imprimanta</translation>
    </message>
    <message>
        <source>1 个标签</source>
        <translation>1 etichetă</translation>
    </message>
    <message>
        <source>个标签</source>
        <translation>etichete</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimă</translation>
    </message>
    <message>
        <source>蓝牙设备列表</source>
        <translation>Imprimante Bluetooth</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Pagina anterioară</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Pagina următoare</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>conectată</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>neconectată</translation>
    </message>
    <message>
        <source>正在裁剪...</source>
        <translation>Se decupează...</translation>
    </message>
    <message>
        <source>正在加载中...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <source>新建标签样式不适配5ZL和527，是否打印?</source>
        <translation>Este posibil ca această dimensiune de etichetă să nu fie potrivită pentru modelele 5ZL și 527. Imprimați oricum?</translation>
    </message>
    <message>
        <source>当前标签样式不适配557，是否打印？</source>
        <translation>Această etichetă nu este potrivită pentru modelul 557 (doar hârtie cu marcaj negru). Imprimați oricum?</translation>
    </message>
    <message>
        <source>用户打印机与编辑页面不一致 点击确认切换</source>
        <translation>Eticheta încărcată în imprimantă diferă de aceasta. Faceți clic pe OK pentru a trece la ea.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再显示</source>
        <translation>Nu mai afișa</translation>
    </message>
    <message>
        <source>自定义标签</source>
        <translation>Etichetă personalizată</translation>
    </message>
    <message>
        <source>未连接打印机：请通过USB或蓝牙连接</source>
        <translation>Nicio imprimantă: conectați una prin USB sau Bluetooth</translation>
    </message>
    <message>
        <source>未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。</source>
        <translation>Nu este conectată nicio imprimantă. Conectați o imprimantă de etichete cu cablul USB sau conectați una cu butonul Bluetooth de lângă lista de imprimante, apoi tipăriți din nou.</translation>
    </message>
</context>
</TS>
