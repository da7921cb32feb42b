<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>未命名</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>工作簿受密码保护</source>
        <translation>книга защищена паролем</translation>
    </message>
    <message>
        <source>工作簿已损坏</source>
        <translation>книга повреждена</translation>
    </message>
    <message>
        <source>文件不是 xls 工作簿</source>
        <translation>файл не является книгой xls</translation>
    </message>
    <message>
        <source>工作簿的格式太旧，无法读取</source>
        <translation>книга сохранена в слишком старом формате электронных таблиц, его нельзя прочитать</translation>
    </message>
    <message>
        <source>文件中没有工作簿</source>
        <translation>в файле нет книги</translation>
    </message>
    <message>
        <source>工作簿没有工作表</source>
        <translation>в книге нет листов</translation>
    </message>
    <message>
        <source>工作簿的单元格太多</source>
        <translation>в книге слишком много ячеек</translation>
    </message>
    <message>
        <source>工作簿的共享文本太多</source>
        <translation>в книге слишком много общих строк</translation>
    </message>
    <message>
        <source>文件不是 xlsx 工作簿（可能是改了扩展名的 xls 工作簿）</source>
        <translation>файл не является книгой xlsx (возможно, это книга xls с другим расширением)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>не удаётся прочитать часть книги %1: %2</translation>
    </message>
    <message>
        <source>压缩包中没有工作簿（不是 xlsx 文件）</source>
        <translation>в архиве нет книги (это не файл xlsx)</translation>
    </message>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>файл больше %1 байт</translation>
    </message>
    <message>
        <source>无法读取此类文件（可读取 csv、txt、xls 和 xlsx）</source>
        <translation>файлы этого типа не читаются (поддерживаются csv, txt, xls и xlsx)</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>не удаётся открыть файл</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、UTF-16 或 GB18030 编码的文本</source>
        <translation>файл не является текстом в кодировке UTF-8, UTF-16 или GB18030</translation>
    </message>
    <message>
        <source>文件中没有数据</source>
        <translation>в файле нет данных</translation>
    </message>
    <message>
        <source>文件不是 zip 压缩包（已损坏或不是 xlsx 工作簿）</source>
        <translation>файл не является архивом zip (он повреждён или не является книгой xlsx)</translation>
    </message>
    <message>
        <source>zip 压缩包已损坏</source>
        <translation>архив zip повреждён</translation>
    </message>
    <message>
        <source>zip 压缩包的条目太多</source>
        <translation>в архиве zip слишком много записей</translation>
    </message>
    <message>
        <source>zip 压缩包有一个损坏的条目</source>
        <translation>в архиве zip есть повреждённая запись</translation>
    </message>
    <message>
        <source>zip 压缩包有一个指向其外部的条目（“%1”）</source>
        <translation>в архиве zip есть запись, указывающая за его пределы («%1»)</translation>
    </message>
    <message>
        <source>压缩包中没有部件“%1”</source>
        <translation>в архиве нет части «%1»</translation>
    </message>
    <message>
        <source>部件“%1”无法解压</source>
        <translation>не удаётся распаковать часть «%1»</translation>
    </message>
    <message>
        <source>部件“%1”已损坏</source>
        <translation>часть «%1» повреждена</translation>
    </message>
    <message>
        <source>工作簿解压后的数据超出可读取的范围</source>
        <translation>после распаковки книга содержит больше данных, чем можно прочитать</translation>
    </message>
    <message>
        <source>部件“%1”已损坏（校验和）</source>
        <translation>часть «%1» повреждена (контрольная сумма)</translation>
    </message>
    <message>
        <source>部件含有文档类型声明</source>
        <translation>часть содержит объявление типа документа</translation>
    </message>
    <message>
        <source>部件声明了实体</source>
        <translation>часть объявляет сущности</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>部件不是格式正确的 XML</source>
        <translation>часть не является корректным XML</translation>
    </message>
</context>
</TS>
