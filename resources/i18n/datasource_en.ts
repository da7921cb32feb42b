<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>未命名</source>
        <translation>Unnamed</translation>
    </message>
    <message>
        <source>工作簿受密码保护</source>
        <translation>the workbook is password protected</translation>
    </message>
    <message>
        <source>工作簿已损坏</source>
        <translation>the workbook is damaged</translation>
    </message>
    <message>
        <source>文件不是 xls 工作簿</source>
        <translation>the file is not an xls workbook</translation>
    </message>
    <message>
        <source>工作簿的格式太旧，无法读取</source>
        <translation>the workbook is in a spreadsheet format too old to read</translation>
    </message>
    <message>
        <source>文件中没有工作簿</source>
        <translation>the file holds no workbook</translation>
    </message>
    <message>
        <source>工作簿没有工作表</source>
        <translation>the workbook has no sheets</translation>
    </message>
    <message>
        <source>工作簿的单元格太多</source>
        <translation>the workbook has too many cells</translation>
    </message>
    <message>
        <source>工作簿的共享文本太多</source>
        <translation>the workbook has too many shared strings</translation>
    </message>
    <message>
        <source>文件不是 xlsx 工作簿（可能是改了扩展名的 xls 工作簿）</source>
        <translation>the file is not an xlsx workbook (perhaps an xls workbook with another extension)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>the workbook part %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>压缩包中没有工作簿（不是 xlsx 文件）</source>
        <translation>the package holds no workbook (not an xlsx file)</translation>
    </message>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>the file is larger than %1 bytes</translation>
    </message>
    <message>
        <source>无法读取此类文件（可读取 csv、txt、xls 和 xlsx）</source>
        <translation>files of this kind cannot be read (csv, txt, xls and xlsx can)</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、UTF-16 或 GB18030 编码的文本</source>
        <translation>the file is not text in UTF-8, UTF-16 or GB18030</translation>
    </message>
    <message>
        <source>文件中没有数据</source>
        <translation>the file holds no data</translation>
    </message>
    <message>
        <source>文件不是 zip 压缩包（已损坏或不是 xlsx 工作簿）</source>
        <translation>the file is not a zip package (damaged or not an xlsx workbook)</translation>
    </message>
    <message>
        <source>zip 压缩包已损坏</source>
        <translation>the zip package is damaged</translation>
    </message>
    <message>
        <source>zip 压缩包的条目太多</source>
        <translation>the zip package has too many entries</translation>
    </message>
    <message>
        <source>zip 压缩包有一个损坏的条目</source>
        <translation>the zip package has a damaged entry</translation>
    </message>
    <message>
        <source>zip 压缩包有一个指向其外部的条目（“%1”）</source>
        <translation>the zip package has an entry named outside it ("%1")</translation>
    </message>
    <message>
        <source>压缩包中没有部件“%1”</source>
        <translation>the package has no part "%1"</translation>
    </message>
    <message>
        <source>部件“%1”无法解压</source>
        <translation>the part "%1" cannot be unpacked</translation>
    </message>
    <message>
        <source>部件“%1”已损坏</source>
        <translation>the part "%1" is damaged</translation>
    </message>
    <message>
        <source>工作簿解压后的数据超出可读取的范围</source>
        <translation>the workbook unpacks to more data than can be read</translation>
    </message>
    <message>
        <source>部件“%1”已损坏（校验和）</source>
        <translation>the part "%1" is damaged (checksum)</translation>
    </message>
    <message>
        <source>部件含有文档类型声明</source>
        <translation>the part has a document type declaration</translation>
    </message>
    <message>
        <source>部件声明了实体</source>
        <translation>the part declares entities</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>部件不是格式正确的 XML</source>
        <translation>the part is not well-formed XML</translation>
    </message>
</context>
</TS>
