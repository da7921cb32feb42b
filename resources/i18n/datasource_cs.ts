<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>未命名</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>工作簿受密码保护</source>
        <translation>sešit je chráněn heslem</translation>
    </message>
    <message>
        <source>工作簿已损坏</source>
        <translation>sešit je poškozen</translation>
    </message>
    <message>
        <source>文件不是 xls 工作簿</source>
        <translation>soubor není sešit xls</translation>
    </message>
    <message>
        <source>工作簿的格式太旧，无法读取</source>
        <translation>sešit je v příliš starém tabulkovém formátu, nelze jej přečíst</translation>
    </message>
    <message>
        <source>文件中没有工作簿</source>
        <translation>soubor neobsahuje žádný sešit</translation>
    </message>
    <message>
        <source>工作簿没有工作表</source>
        <translation>sešit nemá žádné listy</translation>
    </message>
    <message>
        <source>工作簿的单元格太多</source>
        <translation>sešit má příliš mnoho buněk</translation>
    </message>
    <message>
        <source>工作簿的共享文本太多</source>
        <translation>sešit má příliš mnoho sdílených řetězců</translation>
    </message>
    <message>
        <source>文件不是 xlsx 工作簿（可能是改了扩展名的 xls 工作簿）</source>
        <translation>soubor není sešit xlsx (možná jde o sešit xls s jinou příponou)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>část sešitu %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>压缩包中没有工作簿（不是 xlsx 文件）</source>
        <translation>archiv neobsahuje žádný sešit (nejde o soubor xlsx)</translation>
    </message>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>soubor je větší než %1 bajtů</translation>
    </message>
    <message>
        <source>无法读取此类文件（可读取 csv、txt、xls 和 xlsx）</source>
        <translation>soubory tohoto druhu nelze číst (podporovány jsou csv, txt, xls a xlsx)</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>soubor nelze otevřít</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、UTF-16 或 GB18030 编码的文本</source>
        <translation>soubor není text v kódování UTF-8, UTF-16 ani GB18030</translation>
    </message>
    <message>
        <source>文件中没有数据</source>
        <translation>soubor neobsahuje žádná data</translation>
    </message>
    <message>
        <source>文件不是 zip 压缩包（已损坏或不是 xlsx 工作簿）</source>
        <translation>soubor není archiv zip (je poškozen nebo nejde o sešit xlsx)</translation>
    </message>
    <message>
        <source>zip 压缩包已损坏</source>
        <translation>archiv zip je poškozen</translation>
    </message>
    <message>
        <source>zip 压缩包的条目太多</source>
        <translation>archiv zip má příliš mnoho položek</translation>
    </message>
    <message>
        <source>zip 压缩包有一个损坏的条目</source>
        <translation>archiv zip obsahuje poškozenou položku</translation>
    </message>
    <message>
        <source>zip 压缩包有一个指向其外部的条目（“%1”）</source>
        <translation>archiv zip obsahuje položku mimo archiv („%1“)</translation>
    </message>
    <message>
        <source>压缩包中没有部件“%1”</source>
        <translation>archiv neobsahuje část „%1“</translation>
    </message>
    <message>
        <source>部件“%1”无法解压</source>
        <translation>část „%1“ nelze rozbalit</translation>
    </message>
    <message>
        <source>部件“%1”已损坏</source>
        <translation>část „%1“ je poškozena</translation>
    </message>
    <message>
        <source>工作簿解压后的数据超出可读取的范围</source>
        <translation>po rozbalení obsahuje sešit více dat, než lze přečíst</translation>
    </message>
    <message>
        <source>部件“%1”已损坏（校验和）</source>
        <translation>část „%1“ je poškozena (kontrolní součet)</translation>
    </message>
    <message>
        <source>部件含有文档类型声明</source>
        <translation>část obsahuje deklaraci typu dokumentu</translation>
    </message>
    <message>
        <source>部件声明了实体</source>
        <translation>část deklaruje entity</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>nedostatek paměti</translation>
    </message>
    <message>
        <source>部件不是格式正确的 XML</source>
        <translation>část není správně formátovaný XML</translation>
    </message>
</context>
</TS>
