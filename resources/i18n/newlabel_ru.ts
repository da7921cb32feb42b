<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择标签模式</source>
        <translation>Выберите тип этикетки</translation>
    </message>
    <message>
        <source>新建间隙纸</source>
        <translation>Новая этикетка с зазором</translation>
    </message>
    <message>
        <source>新建连续纸</source>
        <translation>Новая непрерывная этикетка</translation>
    </message>
    <message>
        <source>新建多列/多行标签</source>
        <translation>Новая этикетка в несколько рядов / столбцов</translation>
    </message>
    <message>
        <source>新建黑标纸</source>
        <translation>Новая этикетка с чёрной меткой</translation>
    </message>
    <message>
        <source>请选择标签形状</source>
        <translation>Выберите форму этикетки</translation>
    </message>
    <message>
        <source>方形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Скруглённый прямоугольник</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>旋转180打印</source>
        <translation>Печать с поворотом на 180°</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>选择标签格式导向</source>
        <translation>Новая этикетка</translation>
    </message>
    <message>
        <source>选择标签格式向导</source>
        <translation>Новая этикетка</translation>
    </message>
    <message>
        <source>选择系统内定尺寸标签</source>
        <translation>Выберите стандартный размер этикетки</translation>
    </message>
    <message>
        <source>多列/多行标签即将推出</source>
        <translation>Этикетки в несколько рядов и столбцов скоро появятся.</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>Тип этикетки</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>标准视图</source>
        <translation>Обычный вид</translation>
    </message>
    <message>
        <source>横向视图</source>
        <translation>Альбомный вид</translation>
    </message>
    <message>
        <source>模板背景可编辑</source>
        <translation>Фон шаблона можно изменять</translation>
    </message>
    <message>
        <source>模板背景不可编辑</source>
        <translation>Фон шаблона закреплён</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Пустая</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Нет шаблонов</translation>
    </message>
    <message>
        <source>输入名称或尺寸</source>
        <translation>Название или размер</translation>
    </message>
    <message>
        <source>毫米(mm)</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>英寸(in)</source>
        <translation>дюймы</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Сеть недоступна.</translation>
    </message>
    <message>
        <source>模板下载失败</source>
        <translation>Не удалось загрузить шаблон.</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Название этикетки</translation>
    </message>
    <message>
        <source>预设尺寸和模板需要配置在线服务</source>
        <translation>Готовым размерам и шаблонам нужна онлайн-служба, которая не настроена.</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>物流</source>
        <translation>Логистика</translation>
    </message>
    <message>
        <source>价签</source>
        <translation>Ценники</translation>
    </message>
</context>
</TS>
