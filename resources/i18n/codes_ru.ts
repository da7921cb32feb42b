<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>条码</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>条码数据</source>
        <translation>Данные штрихкода</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Показывать текст</translation>
    </message>
    <message>
        <source>上方</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>下方</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>磅</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>字符</source>
        <translation>символов</translation>
    </message>
    <message>
        <source>无效数据</source>
        <translation>Недопустимые данные</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2D-код</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>电子邮件</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>短信</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Веб-страница</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>固定数据</source>
        <translation>Постоянные данные</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Порядковый номер</translation>
    </message>
    <message>
        <source>电话号码</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>电子邮件地址</source>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>名（必填）</source>
        <translation>Имя (обязательно)</translation>
    </message>
    <message>
        <source>姓（必填）</source>
        <translation>Фамилия (обязательно)</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>日期格式</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>时间格式</source>
        <translation>Формат времени</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
</context>
</TS>
