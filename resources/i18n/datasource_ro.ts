<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>未命名</source>
        <translation>Fără nume</translation>
    </message>
    <message>
        <source>工作簿受密码保护</source>
        <translation>registrul de lucru este protejat prin parolă</translation>
    </message>
    <message>
        <source>工作簿已损坏</source>
        <translation>registrul de lucru este deteriorat</translation>
    </message>
    <message>
        <source>文件不是 xls 工作簿</source>
        <translation>fișierul nu este un registru de lucru xls</translation>
    </message>
    <message>
        <source>工作簿的格式太旧，无法读取</source>
        <translation>registrul de lucru are un format de foaie de calcul prea vechi pentru a fi citit</translation>
    </message>
    <message>
        <source>文件中没有工作簿</source>
        <translation>fișierul nu conține niciun registru de lucru</translation>
    </message>
    <message>
        <source>工作簿没有工作表</source>
        <translation>registrul de lucru nu are foi</translation>
    </message>
    <message>
        <source>工作簿的单元格太多</source>
        <translation>registrul de lucru are prea multe celule</translation>
    </message>
    <message>
        <source>工作簿的共享文本太多</source>
        <translation>registrul de lucru are prea multe șiruri partajate</translation>
    </message>
    <message>
        <source>文件不是 xlsx 工作簿（可能是改了扩展名的 xls 工作簿）</source>
        <translation>fișierul nu este un registru de lucru xlsx (poate un registru xls cu altă extensie)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>partea %1 a registrului de lucru nu poate fi citită: %2</translation>
    </message>
    <message>
        <source>压缩包中没有工作簿（不是 xlsx 文件）</source>
        <translation>arhiva nu conține niciun registru de lucru (nu este un fișier xlsx)</translation>
    </message>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>fișierul are mai mult de %1 octeți</translation>
    </message>
    <message>
        <source>无法读取此类文件（可读取 csv、txt、xls 和 xlsx）</source>
        <translation>fișierele de acest tip nu pot fi citite (sunt acceptate csv, txt, xls și xlsx)</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>fișierul nu poate fi deschis</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、UTF-16 或 GB18030 编码的文本</source>
        <translation>fișierul nu este text în UTF-8, UTF-16 sau GB18030</translation>
    </message>
    <message>
        <source>文件中没有数据</source>
        <translation>fișierul nu conține date</translation>
    </message>
    <message>
        <source>文件不是 zip 压缩包（已损坏或不是 xlsx 工作簿）</source>
        <translation>fișierul nu este o arhivă zip (este deteriorat sau nu este un registru de lucru xlsx)</translation>
    </message>
    <message>
        <source>zip 压缩包已损坏</source>
        <translation>arhiva zip este deteriorată</translation>
    </message>
    <message>
        <source>zip 压缩包的条目太多</source>
        <translation>arhiva zip are prea multe intrări</translation>
    </message>
    <message>
        <source>zip 压缩包有一个损坏的条目</source>
        <translation>arhiva zip are o intrare deteriorată</translation>
    </message>
    <message>
        <source>zip 压缩包有一个指向其外部的条目（“%1”）</source>
        <translation>arhiva zip are o intrare care indică în afara ei („%1”)</translation>
    </message>
    <message>
        <source>压缩包中没有部件“%1”</source>
        <translation>arhiva nu conține partea „%1”</translation>
    </message>
    <message>
        <source>部件“%1”无法解压</source>
        <translation>partea „%1” nu poate fi dezarhivată</translation>
    </message>
    <message>
        <source>部件“%1”已损坏</source>
        <translation>partea „%1” este deteriorată</translation>
    </message>
    <message>
        <source>工作簿解压后的数据超出可读取的范围</source>
        <translation>registrul de lucru dezarhivat conține mai multe date decât pot fi citite</translation>
    </message>
    <message>
        <source>部件“%1”已损坏（校验和）</source>
        <translation>partea „%1” este deteriorată (sumă de control)</translation>
    </message>
    <message>
        <source>部件含有文档类型声明</source>
        <translation>partea conține o declarație de tip de document</translation>
    </message>
    <message>
        <source>部件声明了实体</source>
        <translation>partea declară entități</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>memorie insuficientă</translation>
    </message>
    <message>
        <source>部件不是格式正确的 XML</source>
        <translation>partea nu este XML bine format</translation>
    </message>
</context>
</TS>
