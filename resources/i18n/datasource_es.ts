<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>未命名</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>工作簿受密码保护</source>
        <translation>el libro está protegido con contraseña</translation>
    </message>
    <message>
        <source>工作簿已损坏</source>
        <translation>el libro está dañado</translation>
    </message>
    <message>
        <source>文件不是 xls 工作簿</source>
        <translation>el archivo no es un libro xls</translation>
    </message>
    <message>
        <source>工作簿的格式太旧，无法读取</source>
        <translation>el libro tiene un formato de hoja de cálculo demasiado antiguo para leerlo</translation>
    </message>
    <message>
        <source>文件中没有工作簿</source>
        <translation>el archivo no contiene ningún libro</translation>
    </message>
    <message>
        <source>工作簿没有工作表</source>
        <translation>el libro no tiene hojas</translation>
    </message>
    <message>
        <source>工作簿的单元格太多</source>
        <translation>el libro tiene demasiadas celdas</translation>
    </message>
    <message>
        <source>工作簿的共享文本太多</source>
        <translation>el libro tiene demasiadas cadenas compartidas</translation>
    </message>
    <message>
        <source>文件不是 xlsx 工作簿（可能是改了扩展名的 xls 工作簿）</source>
        <translation>el archivo no es un libro xlsx (quizá sea un libro xls con otra extensión)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>no se puede leer la parte %1 del libro: %2</translation>
    </message>
    <message>
        <source>压缩包中没有工作簿（不是 xlsx 文件）</source>
        <translation>el paquete no contiene ningún libro (no es un archivo xlsx)</translation>
    </message>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>el archivo ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>无法读取此类文件（可读取 csv、txt、xls 和 xlsx）</source>
        <translation>no se pueden leer archivos de este tipo (se admiten csv, txt, xls y xlsx)</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、UTF-16 或 GB18030 编码的文本</source>
        <translation>el archivo no es texto en UTF-8, UTF-16 ni GB18030</translation>
    </message>
    <message>
        <source>文件中没有数据</source>
        <translation>el archivo no contiene datos</translation>
    </message>
    <message>
        <source>文件不是 zip 压缩包（已损坏或不是 xlsx 工作簿）</source>
        <translation>el archivo no es un paquete zip (está dañado o no es un libro xlsx)</translation>
    </message>
    <message>
        <source>zip 压缩包已损坏</source>
        <translation>el paquete zip está dañado</translation>
    </message>
    <message>
        <source>zip 压缩包的条目太多</source>
        <translation>el paquete zip tiene demasiadas entradas</translation>
    </message>
    <message>
        <source>zip 压缩包有一个损坏的条目</source>
        <translation>el paquete zip tiene una entrada dañada</translation>
    </message>
    <message>
        <source>zip 压缩包有一个指向其外部的条目（“%1”）</source>
        <translation>el paquete zip tiene una entrada que apunta fuera de él («%1»)</translation>
    </message>
    <message>
        <source>压缩包中没有部件“%1”</source>
        <translation>el paquete no tiene la parte «%1»</translation>
    </message>
    <message>
        <source>部件“%1”无法解压</source>
        <translation>no se puede descomprimir la parte «%1»</translation>
    </message>
    <message>
        <source>部件“%1”已损坏</source>
        <translation>la parte «%1» está dañada</translation>
    </message>
    <message>
        <source>工作簿解压后的数据超出可读取的范围</source>
        <translation>el libro descomprimido ocupa más datos de los que se pueden leer</translation>
    </message>
    <message>
        <source>部件“%1”已损坏（校验和）</source>
        <translation>la parte «%1» está dañada (suma de comprobación)</translation>
    </message>
    <message>
        <source>部件含有文档类型声明</source>
        <translation>la parte contiene una declaración de tipo de documento</translation>
    </message>
    <message>
        <source>部件声明了实体</source>
        <translation>la parte declara entidades</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>部件不是格式正确的 XML</source>
        <translation>la parte no es XML bien formado</translation>
    </message>
</context>
</TS>
