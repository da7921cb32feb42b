<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>未命名</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>工作簿受密码保护</source>
        <translation>die Arbeitsmappe ist durch ein Kennwort geschützt</translation>
    </message>
    <message>
        <source>工作簿已损坏</source>
        <translation>die Arbeitsmappe ist beschädigt</translation>
    </message>
    <message>
        <source>文件不是 xls 工作簿</source>
        <translation>die Datei ist keine xls-Arbeitsmappe</translation>
    </message>
    <message>
        <source>工作簿的格式太旧，无法读取</source>
        <translation>die Arbeitsmappe hat ein zu altes Tabellenformat, um sie zu lesen</translation>
    </message>
    <message>
        <source>文件中没有工作簿</source>
        <translation>die Datei enthält keine Arbeitsmappe</translation>
    </message>
    <message>
        <source>工作簿没有工作表</source>
        <translation>die Arbeitsmappe hat keine Tabellenblätter</translation>
    </message>
    <message>
        <source>工作簿的单元格太多</source>
        <translation>die Arbeitsmappe hat zu viele Zellen</translation>
    </message>
    <message>
        <source>工作簿的共享文本太多</source>
        <translation>die Arbeitsmappe hat zu viele gemeinsame Texte</translation>
    </message>
    <message>
        <source>文件不是 xlsx 工作簿（可能是改了扩展名的 xls 工作簿）</source>
        <translation>die Datei ist keine xlsx-Arbeitsmappe (vielleicht eine xls-Arbeitsmappe mit anderer Endung)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>der Teil %1 der Arbeitsmappe kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>压缩包中没有工作簿（不是 xlsx 文件）</source>
        <translation>das Paket enthält keine Arbeitsmappe (keine xlsx-Datei)</translation>
    </message>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>die Datei ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>无法读取此类文件（可读取 csv、txt、xls 和 xlsx）</source>
        <translation>Dateien dieser Art können nicht gelesen werden (csv, txt, xls und xlsx schon)</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、UTF-16 或 GB18030 编码的文本</source>
        <translation>die Datei ist kein Text in UTF-8, UTF-16 oder GB18030</translation>
    </message>
    <message>
        <source>文件中没有数据</source>
        <translation>die Datei enthält keine Daten</translation>
    </message>
    <message>
        <source>文件不是 zip 压缩包（已损坏或不是 xlsx 工作簿）</source>
        <translation>die Datei ist kein ZIP-Paket (beschädigt oder keine xlsx-Arbeitsmappe)</translation>
    </message>
    <message>
        <source>zip 压缩包已损坏</source>
        <translation>das ZIP-Paket ist beschädigt</translation>
    </message>
    <message>
        <source>zip 压缩包的条目太多</source>
        <translation>das ZIP-Paket hat zu viele Einträge</translation>
    </message>
    <message>
        <source>zip 压缩包有一个损坏的条目</source>
        <translation>das ZIP-Paket hat einen beschädigten Eintrag</translation>
    </message>
    <message>
        <source>zip 压缩包有一个指向其外部的条目（“%1”）</source>
        <translation>das ZIP-Paket hat einen Eintrag, der nach außerhalb zeigt („%1“)</translation>
    </message>
    <message>
        <source>压缩包中没有部件“%1”</source>
        <translation>das Paket hat keinen Teil „%1“</translation>
    </message>
    <message>
        <source>部件“%1”无法解压</source>
        <translation>der Teil „%1“ kann nicht entpackt werden</translation>
    </message>
    <message>
        <source>部件“%1”已损坏</source>
        <translation>der Teil „%1“ ist beschädigt</translation>
    </message>
    <message>
        <source>工作簿解压后的数据超出可读取的范围</source>
        <translation>die Arbeitsmappe entpackt zu mehr Daten, als gelesen werden können</translation>
    </message>
    <message>
        <source>部件“%1”已损坏（校验和）</source>
        <translation>der Teil „%1“ ist beschädigt (Prüfsumme)</translation>
    </message>
    <message>
        <source>部件含有文档类型声明</source>
        <translation>der Teil enthält eine Dokumenttyp-Deklaration</translation>
    </message>
    <message>
        <source>部件声明了实体</source>
        <translation>der Teil deklariert Entitäten</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>部件不是格式正确的 XML</source>
        <translation>der Teil ist kein wohlgeformtes XML</translation>
    </message>
</context>
</TS>
