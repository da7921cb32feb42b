<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>未命名</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>工作簿受密码保护</source>
        <translation>le classeur est protégé par un mot de passe</translation>
    </message>
    <message>
        <source>工作簿已损坏</source>
        <translation>le classeur est endommagé</translation>
    </message>
    <message>
        <source>文件不是 xls 工作簿</source>
        <translation>le fichier n'est pas un classeur xls</translation>
    </message>
    <message>
        <source>工作簿的格式太旧，无法读取</source>
        <translation>le classeur est dans un format de tableur trop ancien pour être lu</translation>
    </message>
    <message>
        <source>文件中没有工作簿</source>
        <translation>le fichier ne contient aucun classeur</translation>
    </message>
    <message>
        <source>工作簿没有工作表</source>
        <translation>le classeur ne contient aucune feuille</translation>
    </message>
    <message>
        <source>工作簿的单元格太多</source>
        <translation>le classeur contient trop de cellules</translation>
    </message>
    <message>
        <source>工作簿的共享文本太多</source>
        <translation>le classeur contient trop de chaînes partagées</translation>
    </message>
    <message>
        <source>文件不是 xlsx 工作簿（可能是改了扩展名的 xls 工作簿）</source>
        <translation>le fichier n'est pas un classeur xlsx (peut-être un classeur xls avec une autre extension)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>la partie %1 du classeur ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>压缩包中没有工作簿（不是 xlsx 文件）</source>
        <translation>l'archive ne contient aucun classeur (ce n'est pas un fichier xlsx)</translation>
    </message>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>le fichier dépasse %1 octets</translation>
    </message>
    <message>
        <source>无法读取此类文件（可读取 csv、txt、xls 和 xlsx）</source>
        <translation>ce type de fichier ne peut pas être lu (formats lisibles : csv, txt, xls et xlsx)</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、UTF-16 或 GB18030 编码的文本</source>
        <translation>le fichier n'est pas du texte en UTF-8, UTF-16 ou GB18030</translation>
    </message>
    <message>
        <source>文件中没有数据</source>
        <translation>le fichier ne contient aucune donnée</translation>
    </message>
    <message>
        <source>文件不是 zip 压缩包（已损坏或不是 xlsx 工作簿）</source>
        <translation>le fichier n'est pas une archive zip (endommagé ou pas un classeur xlsx)</translation>
    </message>
    <message>
        <source>zip 压缩包已损坏</source>
        <translation>l'archive zip est endommagée</translation>
    </message>
    <message>
        <source>zip 压缩包的条目太多</source>
        <translation>l'archive zip contient trop d'entrées</translation>
    </message>
    <message>
        <source>zip 压缩包有一个损坏的条目</source>
        <translation>l'archive zip contient une entrée endommagée</translation>
    </message>
    <message>
        <source>zip 压缩包有一个指向其外部的条目（“%1”）</source>
        <translation>l'archive zip contient une entrée qui pointe hors de l'archive (« %1 »)</translation>
    </message>
    <message>
        <source>压缩包中没有部件“%1”</source>
        <translation>l'archive ne contient pas la partie « %1 »</translation>
    </message>
    <message>
        <source>部件“%1”无法解压</source>
        <translation>la partie « %1 » ne peut pas être décompressée</translation>
    </message>
    <message>
        <source>部件“%1”已损坏</source>
        <translation>la partie « %1 » est endommagée</translation>
    </message>
    <message>
        <source>工作簿解压后的数据超出可读取的范围</source>
        <translation>le classeur décompressé contient plus de données que ce qui peut être lu</translation>
    </message>
    <message>
        <source>部件“%1”已损坏（校验和）</source>
        <translation>la partie « %1 » est endommagée (somme de contrôle)</translation>
    </message>
    <message>
        <source>部件含有文档类型声明</source>
        <translation>la partie contient une déclaration de type de document</translation>
    </message>
    <message>
        <source>部件声明了实体</source>
        <translation>la partie déclare des entités</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>部件不是格式正确的 XML</source>
        <translation>la partie n'est pas un XML bien formé</translation>
    </message>
</context>
</TS>
