<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>首页</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>Новая этикетка</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>рекомендуется</translation>
    </message>
    <message>
        <source>请输入搜索关键字</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>机器识别耗材异常，可到模板进行选择适合耗材</source>
        <translation>Принтер не смог распознать заправленный рулон. Выберите подходящую этикетку в шаблонах.</translation>
    </message>
    <message>
        <source>图片大于3M</source>
        <translation>Изображение больше 3 МБ</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>行高</source>
        <translation>Высота строки</translation>
    </message>
    <message>
        <source>列宽</source>
        <translation>Ширина столбца</translation>
    </message>
    <message>
        <source>请描述你的问题，我们会尽快处理并回复（必
填）</source>
        <translation>Опишите проблему — мы рассмотрим её и скоро ответим (обязательно)</translation>
    </message>
</context>
</TS>
