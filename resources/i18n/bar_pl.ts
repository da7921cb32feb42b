<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>已断开连接</source>
        <translation>rozłączono</translation>
    </message>
    <message>
        <source>请安装驱动/连接打印机...</source>
        <translation>Zainstaluj sterownik / podłącz drukarkę...</translation>
    </message>
    <message>
        <source>选择打印机</source>
        <translation>Wybierz drukarkę</translation>
    </message>
    <message>
        <source>1 个标签</source>
        <translation>1 etykieta</translation>
    </message>
    <message>
        <source>个标签</source>
        <translation>etykiet</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>蓝牙设备列表</source>
        <translation>Drukarki Bluetooth</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>połączono</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>nie połączono</translation>
    </message>
    <message>
        <source>正在裁剪...</source>
        <translation>Kadrowanie...</translation>
    </message>
    <message>
        <source>正在加载中...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>新建标签样式不适配5ZL和527，是否打印?</source>
        <translation>Ten rozmiar etykiety może nie pasować do 5ZL i 527. Drukować mimo to?</translation>
    </message>
    <message>
        <source>当前标签样式不适配557，是否打印？</source>
        <translation>Ta etykieta nie nadaje się do 557 (tylko taśma z czarnym znacznikiem). Drukować mimo to?</translation>
    </message>
    <message>
        <source>用户打印机与编辑页面不一致 点击确认切换</source>
        <translation>Etykieta załadowana w drukarce różni się od tej etykiety. Kliknij „OK”, aby na nią przełączyć.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再显示</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>自定义标签</source>
        <translation>Etykieta niestandardowa</translation>
    </message>
    <message>
        <source>未连接打印机：请通过USB或蓝牙连接</source>
        <translation>Brak drukarki: podłącz ją przez USB lub Bluetooth</translation>
    </message>
    <message>
        <source>未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。</source>
        <translation>Nie podłączono drukarki. Podłącz drukarkę etykiet kablem USB albo połącz ją przyciskiem Bluetooth obok listy drukarek, a następnie drukuj ponownie.</translation>
    </message>
</context>
</TS>
