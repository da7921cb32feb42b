<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>插入</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>Не удалось сделать снимок экрана.</translation>
    </message>
    <message>
        <source>拖动鼠标选择区域，回车或双击插入，Esc取消</source>
        <translation>Выделите область перетаскиванием. Enter или двойной щелчок вставляет её, Esc — отмена.</translation>
    </message>
</context>
</TS>
