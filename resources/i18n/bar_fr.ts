<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>已断开连接</source>
        <translation>déconnectée</translation>
    </message>
    <message>
        <source>请安装驱动/连接打印机...</source>
        <translation>Installez le pilote / connectez une imprimante...</translation>
    </message>
    <message>
        <source>选择打印机</source>
        <translation>Choisir une imprimante</translation>
    </message>
    <message>
        <source>1 个标签</source>
        <translation>1 étiquette</translation>
    </message>
    <message>
        <source>个标签</source>
        <translation>étiquettes</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>蓝牙设备列表</source>
        <translation>Imprimantes Bluetooth</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>connectée</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>non connectée</translation>
    </message>
    <message>
        <source>正在裁剪...</source>
        <translation>Recadrage...</translation>
    </message>
    <message>
        <source>正在加载中...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>新建标签样式不适配5ZL和527，是否打印?</source>
        <translation>Ce format d'étiquette ne convient peut-être pas aux modèles 5ZL et 527. Imprimer quand même ?</translation>
    </message>
    <message>
        <source>当前标签样式不适配557，是否打印？</source>
        <translation>Cette étiquette ne convient pas au modèle 557 (papier à marque noire uniquement). Imprimer quand même ?</translation>
    </message>
    <message>
        <source>用户打印机与编辑页面不一致 点击确认切换</source>
        <translation>L'étiquette chargée dans l'imprimante diffère de celle-ci. Cliquez sur OK pour passer à cette étiquette.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再显示</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>自定义标签</source>
        <translation>Étiquette personnalisée</translation>
    </message>
    <message>
        <source>未连接打印机：请通过USB或蓝牙连接</source>
        <translation>Aucune imprimante : connectez-en une par USB ou Bluetooth</translation>
    </message>
    <message>
        <source>未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。</source>
        <translation>Aucune imprimante n'est connectée. Branchez une imprimante d'étiquettes avec son câble USB, ou connectez-en une avec le bouton Bluetooth à côté de la liste des imprimantes, puis imprimez à nouveau.</translation>
    </message>
</context>
</TS>
