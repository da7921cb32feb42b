<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>插入</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Impossible de capturer l’écran.</translation>
    </message>
    <message>
        <source>拖动鼠标选择区域，回车或双击插入，Esc取消</source>
        <translation>Faites glisser pour sélectionner une zone. Entrée ou double-clic l’insère, Échap annule.</translation>
    </message>
</context>
</TS>
