<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>已断开连接</source>
        <translation>отключён</translation>
    </message>
    <message>
        <source>请安装驱动/连接打印机...</source>
        <translation>Установите драйвер / подключите принтер...</translation>
    </message>
    <message>
        <source>选择打印机</source>
        <translation>Выбрать принтер</translation>
    </message>
    <message>
        <source>1 个标签</source>
        <translation>1 этикетка</translation>
    </message>
    <message>
        <source>个标签</source>
        <translation>этикеток</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>蓝牙设备列表</source>
        <translation>Bluetooth-принтеры</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>подключён</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>не подключён</translation>
    </message>
    <message>
        <source>正在裁剪...</source>
        <translation>Обрезка...</translation>
    </message>
    <message>
        <source>正在加载中...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>新建标签样式不适配5ZL和527，是否打印?</source>
        <translation>Этот размер этикетки может не подойти для 5ZL и 527. Всё равно печатать?</translation>
    </message>
    <message>
        <source>当前标签样式不适配557，是否打印？</source>
        <translation>Эта этикетка не подходит для 557 (только лента с чёрной меткой). Всё равно печатать?</translation>
    </message>
    <message>
        <source>用户打印机与编辑页面不一致 点击确认切换</source>
        <translation>Этикетка, заправленная в принтер, отличается от этой. Нажмите «ОК», чтобы переключиться на неё.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>不再显示</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>自定义标签</source>
        <translation>Своя этикетка</translation>
    </message>
    <message>
        <source>未连接打印机：请通过USB或蓝牙连接</source>
        <translation>Нет принтера: подключите его по USB или Bluetooth</translation>
    </message>
    <message>
        <source>未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。</source>
        <translation>Принтер не подключён. Подключите принтер этикеток USB-кабелем или подключите его кнопкой Bluetooth рядом со списком принтеров, затем печатайте снова.</translation>
    </message>
</context>
</TS>
