<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>已断开连接</source>
        <translation>odpojeno</translation>
    </message>
    <message>
        <source>请安装驱动/连接打印机...</source>
        <translation>Nainstalujte ovladač / připojte tiskárnu...</translation>
    </message>
    <message>
        <source>选择打印机</source>
        <translation>Vybrat tiskárnu</translation>
    </message>
    <message>
        <source>1 个标签</source>
        <translation>1 štítek</translation>
    </message>
    <message>
        <source>个标签</source>
        <translation>štítků</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>蓝牙设备列表</source>
        <translation>Tiskárny Bluetooth</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>připojeno</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>nepřipojeno</translation>
    </message>
    <message>
        <source>正在裁剪...</source>
        <translation>Ořezávání...</translation>
    </message>
    <message>
        <source>正在加载中...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>新建标签样式不适配5ZL和527，是否打印?</source>
        <translation>Tato velikost štítku nemusí být vhodná pro 5ZL a 527. Přesto tisknout?</translation>
    </message>
    <message>
        <source>当前标签样式不适配557，是否打印？</source>
        <translation>Tento štítek není vhodný pro 557 (jen pás s černou značkou). Přesto tisknout?</translation>
    </message>
    <message>
        <source>用户打印机与编辑页面不一致 点击确认切换</source>
        <translation>Štítek vložený v tiskárně se liší od tohoto štítku. Klepnutím na „OK“ na něj přepnete.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再显示</source>
        <translation>Příště nezobrazovat</translation>
    </message>
    <message>
        <source>自定义标签</source>
        <translation>Vlastní štítek</translation>
    </message>
    <message>
        <source>未连接打印机：请通过USB或蓝牙连接</source>
        <translation>Žádná tiskárna: připojte ji přes USB nebo Bluetooth</translation>
    </message>
    <message>
        <source>未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。</source>
        <translation>Není připojena žádná tiskárna. Připojte tiskárnu štítků kabelem USB nebo ji připojte tlačítkem Bluetooth vedle seznamu tiskáren a pak tiskněte znovu.</translation>
    </message>
</context>
</TS>
