<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>未命名</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>工作簿受密码保护</source>
        <translation>la cartella di lavoro è protetta da password</translation>
    </message>
    <message>
        <source>工作簿已损坏</source>
        <translation>la cartella di lavoro è danneggiata</translation>
    </message>
    <message>
        <source>文件不是 xls 工作簿</source>
        <translation>il file non è una cartella di lavoro xls</translation>
    </message>
    <message>
        <source>工作簿的格式太旧，无法读取</source>
        <translation>la cartella di lavoro è in un formato di foglio di calcolo troppo vecchio per essere letto</translation>
    </message>
    <message>
        <source>文件中没有工作簿</source>
        <translation>il file non contiene alcuna cartella di lavoro</translation>
    </message>
    <message>
        <source>工作簿没有工作表</source>
        <translation>la cartella di lavoro non contiene fogli</translation>
    </message>
    <message>
        <source>工作簿的单元格太多</source>
        <translation>la cartella di lavoro contiene troppe celle</translation>
    </message>
    <message>
        <source>工作簿的共享文本太多</source>
        <translation>la cartella di lavoro contiene troppe stringhe condivise</translation>
    </message>
    <message>
        <source>文件不是 xlsx 工作簿（可能是改了扩展名的 xls 工作簿）</source>
        <translation>il file non è una cartella di lavoro xlsx (forse è una cartella xls con un'altra estensione)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>impossibile leggere la parte %1 della cartella di lavoro: %2</translation>
    </message>
    <message>
        <source>压缩包中没有工作簿（不是 xlsx 文件）</source>
        <translation>l'archivio non contiene alcuna cartella di lavoro (non è un file xlsx)</translation>
    </message>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>il file supera %1 byte</translation>
    </message>
    <message>
        <source>无法读取此类文件（可读取 csv、txt、xls 和 xlsx）</source>
        <translation>questo tipo di file non può essere letto (formati leggibili: csv, txt, xls e xlsx)</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>impossibile aprire il file</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、UTF-16 或 GB18030 编码的文本</source>
        <translation>il file non è testo in UTF-8, UTF-16 o GB18030</translation>
    </message>
    <message>
        <source>文件中没有数据</source>
        <translation>il file non contiene dati</translation>
    </message>
    <message>
        <source>文件不是 zip 压缩包（已损坏或不是 xlsx 工作簿）</source>
        <translation>il file non è un archivio zip (è danneggiato o non è una cartella di lavoro xlsx)</translation>
    </message>
    <message>
        <source>zip 压缩包已损坏</source>
        <translation>l'archivio zip è danneggiato</translation>
    </message>
    <message>
        <source>zip 压缩包的条目太多</source>
        <translation>l'archivio zip contiene troppe voci</translation>
    </message>
    <message>
        <source>zip 压缩包有一个损坏的条目</source>
        <translation>l'archivio zip contiene una voce danneggiata</translation>
    </message>
    <message>
        <source>zip 压缩包有一个指向其外部的条目（“%1”）</source>
        <translation>l'archivio zip contiene una voce che punta al di fuori di esso («%1»)</translation>
    </message>
    <message>
        <source>压缩包中没有部件“%1”</source>
        <translation>l'archivio non contiene la parte «%1»</translation>
    </message>
    <message>
        <source>部件“%1”无法解压</source>
        <translation>impossibile decomprimere la parte «%1»</translation>
    </message>
    <message>
        <source>部件“%1”已损坏</source>
        <translation>la parte «%1» è danneggiata</translation>
    </message>
    <message>
        <source>工作簿解压后的数据超出可读取的范围</source>
        <translation>la cartella di lavoro decompressa contiene più dati di quanti se ne possano leggere</translation>
    </message>
    <message>
        <source>部件“%1”已损坏（校验和）</source>
        <translation>la parte «%1» è danneggiata (checksum)</translation>
    </message>
    <message>
        <source>部件含有文档类型声明</source>
        <translation>la parte contiene una dichiarazione del tipo di documento</translation>
    </message>
    <message>
        <source>部件声明了实体</source>
        <translation>la parte dichiara entità</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>部件不是格式正确的 XML</source>
        <translation>la parte non è XML ben formato</translation>
    </message>
</context>
</TS>
