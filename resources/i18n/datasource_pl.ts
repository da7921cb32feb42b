<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>未命名</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>工作簿受密码保护</source>
        <translation>skoroszyt jest chroniony hasłem</translation>
    </message>
    <message>
        <source>工作簿已损坏</source>
        <translation>skoroszyt jest uszkodzony</translation>
    </message>
    <message>
        <source>文件不是 xls 工作簿</source>
        <translation>plik nie jest skoroszytem xls</translation>
    </message>
    <message>
        <source>工作簿的格式太旧，无法读取</source>
        <translation>skoroszyt ma zbyt stary format arkusza kalkulacyjnego, aby go odczytać</translation>
    </message>
    <message>
        <source>文件中没有工作簿</source>
        <translation>plik nie zawiera skoroszytu</translation>
    </message>
    <message>
        <source>工作簿没有工作表</source>
        <translation>skoroszyt nie ma arkuszy</translation>
    </message>
    <message>
        <source>工作簿的单元格太多</source>
        <translation>skoroszyt ma zbyt wiele komórek</translation>
    </message>
    <message>
        <source>工作簿的共享文本太多</source>
        <translation>skoroszyt ma zbyt wiele współdzielonych ciągów tekstowych</translation>
    </message>
    <message>
        <source>文件不是 xlsx 工作簿（可能是改了扩展名的 xls 工作簿）</source>
        <translation>plik nie jest skoroszytem xlsx (być może to skoroszyt xls z innym rozszerzeniem)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>nie można odczytać części skoroszytu %1: %2</translation>
    </message>
    <message>
        <source>压缩包中没有工作簿（不是 xlsx 文件）</source>
        <translation>archiwum nie zawiera skoroszytu (to nie jest plik xlsx)</translation>
    </message>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>plik jest większy niż %1 bajtów</translation>
    </message>
    <message>
        <source>无法读取此类文件（可读取 csv、txt、xls 和 xlsx）</source>
        <translation>nie można odczytać plików tego rodzaju (obsługiwane są csv, txt, xls i xlsx)</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、UTF-16 或 GB18030 编码的文本</source>
        <translation>plik nie jest tekstem w kodowaniu UTF-8, UTF-16 ani GB18030</translation>
    </message>
    <message>
        <source>文件中没有数据</source>
        <translation>plik nie zawiera danych</translation>
    </message>
    <message>
        <source>文件不是 zip 压缩包（已损坏或不是 xlsx 工作簿）</source>
        <translation>plik nie jest archiwum zip (jest uszkodzony lub nie jest skoroszytem xlsx)</translation>
    </message>
    <message>
        <source>zip 压缩包已损坏</source>
        <translation>archiwum zip jest uszkodzone</translation>
    </message>
    <message>
        <source>zip 压缩包的条目太多</source>
        <translation>archiwum zip ma zbyt wiele wpisów</translation>
    </message>
    <message>
        <source>zip 压缩包有一个损坏的条目</source>
        <translation>archiwum zip ma uszkodzony wpis</translation>
    </message>
    <message>
        <source>zip 压缩包有一个指向其外部的条目（“%1”）</source>
        <translation>archiwum zip ma wpis wskazujący poza nie („%1”)</translation>
    </message>
    <message>
        <source>压缩包中没有部件“%1”</source>
        <translation>archiwum nie zawiera części „%1”</translation>
    </message>
    <message>
        <source>部件“%1”无法解压</source>
        <translation>nie można rozpakować części „%1”</translation>
    </message>
    <message>
        <source>部件“%1”已损坏</source>
        <translation>część „%1” jest uszkodzona</translation>
    </message>
    <message>
        <source>工作簿解压后的数据超出可读取的范围</source>
        <translation>po rozpakowaniu skoroszyt zawiera więcej danych, niż można odczytać</translation>
    </message>
    <message>
        <source>部件“%1”已损坏（校验和）</source>
        <translation>część „%1” jest uszkodzona (suma kontrolna)</translation>
    </message>
    <message>
        <source>部件含有文档类型声明</source>
        <translation>część zawiera deklarację typu dokumentu</translation>
    </message>
    <message>
        <source>部件声明了实体</source>
        <translation>część deklaruje encje</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>部件不是格式正确的 XML</source>
        <translation>część nie jest poprawnie sformułowanym XML</translation>
    </message>
</context>
</TS>
