<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source> 文件 </source>
        <translation>Файл</translation>
    </message>
    <message>
        <source> 编辑 </source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source> 帮助 </source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>导入PDF</source>
        <translation>Импорт PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>首选项</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>退出 Tabrino</source>
        <translation>Выйти из Tabrino</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>删除对象</source>
        <translation>Удалить объекты</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>适应设计区域</source>
        <translation>По размеру области макета</translation>
    </message>
    <message>
        <source>标尺和引导线</source>
        <translation>Линейки и направляющие</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Показать линейки</translation>
    </message>
    <message>
        <source>显示引导线</source>
        <translation>Показать направляющие</translation>
    </message>
    <message>
        <source>度量单位</source>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>英制（英寸）</source>
        <translation>Имперская (дюймы)</translation>
    </message>
    <message>
        <source>公制（毫米）</source>
        <translation>Метрическая (миллиметры)</translation>
    </message>
    <message>
        <source>帮助内容</source>
        <translation>Содержание справки</translation>
    </message>
    <message>
        <source>使用技巧</source>
        <translation>Полезные советы</translation>
    </message>
    <message>
        <source>新标签</source>
        <translation>Новая этикетка</translation>
    </message>
    <message>
        <source>设计标签</source>
        <translation>Дизайн этикеток</translation>
    </message>
    <message>
        <source>产品说明书</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>教程视频</source>
        <translation>Видеоуроки</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Импорт данных</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>关于 Tabrino</source>
        <translation>О программе Tabrino</translation>
    </message>
    <message>
        <source>该文件不是标签文件</source>
        <translation>Этот файл не является файлом этикетки.</translation>
    </message>
    <message>
        <source>打开截图权限</source>
        <translation>Разрешить снимки экрана</translation>
    </message>
    <message>
        <source>此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。</source>
        <translation>Этот рабочий стол (Wayland) не разрешает Tabrino делать снимки экрана. Разрешите их для Tabrino в настройках конфиденциальности или демонстрации экрана вашего рабочего стола либо войдите в сеанс X11.</translation>
    </message>
    <message>
        <source>选择要导入的数据</source>
        <translation>Выберите данные для импорта</translation>
    </message>
    <message>
        <source>列%1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>部分元素未打开</source>
        <translation>Некоторые элементы не открыты</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个原样保留，保存时一并写回。</source>
        <translation>Элементов в этой этикетке больше %1. Показаны только первые %1; остальные (%2) сохранены без изменений и будут записаны вместе с этикеткой.</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个未读取，请另存为新文件，原文件保持不变。</source>
        <translation>Элементов в этой этикетке больше %1. Показаны только первые %1; остальные (%2) не прочитаны. Сохраните этикетку под новым именем, чтобы они остались в исходном файле.</translation>
    </message>
</context>
</TS>
