<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>Библиотека значков пока недоступна.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Не удаётся прочитать изображение.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Сохранить текущий файл?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Удалить столбец</translation>
    </message>
    <message>
        <source>上方插入行</source>
        <translation>Вставить строку выше</translation>
    </message>
    <message>
        <source>左侧插入列</source>
        <translation>Вставить столбец слева</translation>
    </message>
    <message>
        <source>合并单元格</source>
        <translation>Объединить ячейки</translation>
    </message>
    <message>
        <source>拆分单元格</source>
        <translation>Разделить ячейки</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>顶端</source>
        <translation>По верхнему краю</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>По центру по вертикали</translation>
    </message>
    <message>
        <source>底端</source>
        <translation>По нижнему краю</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Распределить по горизонтали</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Распределить по вертикали</translation>
    </message>
    <message>
        <source>对齐到标签</source>
        <translation>Выровнять по этикетке</translation>
    </message>
    <message>
        <source>对齐对象</source>
        <translation>Выровнять объекты</translation>
    </message>
    <message>
        <source>排列</source>
        <translation>Упорядочить</translation>
    </message>
    <message>
        <source>前置</source>
        <translation>Переместить вперёд</translation>
    </message>
    <message>
        <source>后置</source>
        <translation>Переместить назад</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>新建%1(Command+N)</source>
        <translation>Создать%1(Ctrl+N)</translation>
    </message>
    <message>
        <source>打开%1(Command+O)</source>
        <translation>Открыть%1(Ctrl+O)</translation>
    </message>
    <message>
        <source>保存%1(Command+S)</source>
        <translation>Сохранить%1(Ctrl+S)</translation>
    </message>
    <message>
        <source>撤销%1(Command+Z)</source>
        <translation>Отменить%1(Ctrl+Z)</translation>
    </message>
    <message>
        <source>恢复%1(Command+Y)</source>
        <translation>Повторить%1(Ctrl+Y)</translation>
    </message>
    <message>
        <source>适应设计区域%1(Command+0)</source>
        <translation>По размеру области макета%1(Ctrl+0)</translation>
    </message>
    <message>
        <source>100% (Command +  l)</source>
        <translation>100% (Ctrl+1)</translation>
    </message>
    <message>
        <source>查看数据</source>
        <translation>Просмотр данных</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>出纸方向</source>
        <translation>Направление подачи</translation>
    </message>
    <message>
        <source>封面保存失败</source>
        <translation>Не удалось сохранить обложку.</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Не удалось выполнить экспорт.</translation>
    </message>
</context>
</TS>
