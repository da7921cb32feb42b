<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>收藏夹</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>剪贴画</source>
        <translation>Клипарт</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>商务</source>
        <translation>Бизнес</translation>
    </message>
    <message>
        <source>电气符号</source>
        <translation>Электрические символы</translation>
    </message>
    <message>
        <source>邮寄和货运</source>
        <translation>Почта и грузы</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>应急和预警</source>
        <translation>Экстренные и предупреждающие</translation>
    </message>
    <message>
        <source>天气和季节</source>
        <translation>Погода и времена года</translation>
    </message>
    <message>
        <source>后台返回</source>
        <translation>С сервера</translation>
    </message>
</context>
</TS>
