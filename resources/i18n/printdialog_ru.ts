<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>打印设置</source>
        <translation>Параметры печати</translation>
    </message>
    <message>
        <source>份数</source>
        <translation>Копии</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Зеркально</translation>
    </message>
    <message>
        <source>逐份打印</source>
        <translation>Разобрать по копиям</translation>
    </message>
    <message>
        <source>反白</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>打印质量</source>
        <translation>Качество печати</translation>
    </message>
    <message>
        <source>打印浓度</source>
        <translation>Плотность печати</translation>
    </message>
    <message>
        <source>跳至打印机设置</source>
        <translation>Настройки принтера</translation>
    </message>
    <message>
        <source>文本和图像</source>
        <translation>Текст и изображение</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>输入要打印范围（只支持当前文件页数范围）。例如1-5，9，13（将会打印1-5页，9页，13页）</source>
        <translation>Введите страницы для печати (в пределах страниц этого файла), например 1-5,9,13 — будут напечатаны страницы с 1 по 5, 9 и 13.</translation>
    </message>
    <message>
        <source>打印机特性</source>
        <translation>Возможности принтера</translation>
    </message>
    <message>
        <source>打印机选项</source>
        <translation>Параметры принтера</translation>
    </message>
    <message>
        <source>纸张设置</source>
        <translation>Параметры носителя</translation>
    </message>
    <message>
        <source>打印方式</source>
        <translation>Способ печати</translation>
    </message>
    <message>
        <source>浓度</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>打印速度</source>
        <translation>Скорость печати</translation>
    </message>
    <message>
        <source>颜色选项</source>
        <translation>Цветовой режим</translation>
    </message>
    <message>
        <source>打印后走纸</source>
        <translation>Подача после печати</translation>
    </message>
    <message>
        <source>打印后操作</source>
        <translation>После печати</translation>
    </message>
    <message>
        <source>间隙或黑标高度</source>
        <translation>Высота зазора или чёрной метки</translation>
    </message>
    <message>
        <source>间隙或黑标偏移</source>
        <translation>Смещение зазора или чёрной метки</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Смещение по горизонтали</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Смещение по вертикали</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Круглая этикетка</translation>
    </message>
    <message>
        <source>热敏</source>
        <translation>Прямая термопечать</translation>
    </message>
    <message>
        <source>热转印</source>
        <translation>Термотрансферная печать</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Чёрно-белый</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>撕纸</source>
        <translation>Отрыв</translation>
    </message>
    <message>
        <source>剥离</source>
        <translation>Отделение</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>添加打印机</source>
        <translation>Добавить принтер</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>请在桌面的打印机设置中，或在打印服务器的网页 %2 上点击“添加打印机”，选择“%1”驱动；或者重新插拔打印机USB</source>
        <translation>Добавьте принтер в настройках принтеров рабочего стола или на странице сервера печати %2 кнопкой «Добавить принтер» и выберите драйвер «%1». Или отключите USB-кабель принтера и подключите его снова.</translation>
    </message>
    <message>
        <source>打印队列“%1”位于这台打印机的地址，但它是用另一厂商的驱动“%2”建立的：这台打印机读不懂该队列发送的内容，因此不使用它。</source>
        <translation>Очередь печати «%1» находится по адресу этого принтера, но создана с драйвером «%2» другого производителя: принтер не может прочитать то, что отправляет эта очередь, поэтому она не используется.</translation>
    </message>
    <message>
        <source>打印机已断开连接，标签未完整打印。</source>
        <translation>Принтер отключился; этикетка напечатана не полностью.</translation>
    </message>
    <message>
        <source>打印机未能完成标签的打印。</source>
        <translation>Принтеру не удалось завершить печать этикетки.</translation>
    </message>
    <message>
        <source>纸仓盖已打开</source>
        <translation>Крышка отсека для бумаги открыта.</translation>
    </message>
    <message>
        <source>打印机错误</source>
        <translation>Ошибка принтера</translation>
    </message>
    <message>
        <source>请检查打印机纸张状况，确保有纸张；如有卡纸或未打印，请检查并解决；若实际纸张与app中设定不符，请调整设置。</source>
        <translation>Проверьте бумагу в принтере и убедитесь, что она заправлена. Если бумагу заело или ничего не напечаталось, устраните неполадку. Если заправленная бумага отличается от этикетки, заданной в Tabrino, измените настройки.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>1-N，N</source>
        <translation>1-N, N</translation>
    </message>
    <message>
        <source>白色打印为黑色，黑色打印为白色</source>
        <translation>Печатает белое чёрным, а чёрное — белым</translation>
    </message>
</context>
</TS>
