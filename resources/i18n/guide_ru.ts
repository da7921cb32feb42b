<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>工具栏</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>对齐并排列</source>
        <translation>Выравнивание и порядок</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>概要区</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>可以新建自定义尺寸标签或系统内定尺寸标签。</source>
        <translation>Создайте этикетку своего размера или одного из готовых размеров.</translation>
    </message>
    <message>
        <source>tabrino支持打开.kvl格式标签。</source>
        <translation>Tabrino открывает этикетки в формате .kvl.</translation>
    </message>
    <message>
        <source>编辑和打开PFD文档</source>
        <translation>Открытие и редактирование PDF-документов</translation>
    </message>
    <message>
        <source>一键新建、专业模板</source>
        <translation>Профессиональные шаблоны в один клик</translation>
    </message>
    <message>
        <source>方便找到最近的使用过的文件，可以快速打开。</source>
        <translation>Быстро находите и открывайте недавно использованные файлы.</translation>
    </message>
    <message>
        <source>可添加文本、图像、形状、线条、边框、时间/日期、条形码、二维码或计数器对象添加到标签</source>
        <translation>Добавляйте на этикетку текст, изображения, фигуры, линии, рамки, дату/время, штрихкоды, QR-коды или счётчики.</translation>
    </message>
    <message>
        <source>对齐并排列对象，使其在标签上的位置更准确。</source>
        <translation>Выравнивайте и упорядочивайте объекты, чтобы точно разместить их на этикетке.</translation>
    </message>
    <message>
        <source>从电子表格导入数据，以自动创建多个标签</source>
        <translation>Импортируйте данные из электронной таблицы, чтобы автоматически создать несколько этикеток.</translation>
    </message>
    <message>
        <source>该设置为单次打印标签设置，不会影响系统打印设置。</source>
        <translation>Эти настройки действуют только для этой печати и не меняют системные настройки печати.</translation>
    </message>
    <message>
        <source>该区域为控制面板，可以对工具栏中对应的元素进行设置。</source>
        <translation>Это панель управления: здесь настраивается элемент, выбранный на панели инструментов.</translation>
    </message>
    <message>
        <source>概要区中显示标签内全部元素，可以进行图层拖动以及图层锁定。</source>
        <translation>В структуре показаны все элементы этикетки; перетаскивайте слои, чтобы изменить порядок, или блокируйте их.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Готово</translation>
    </message>
</context>
</TS>
