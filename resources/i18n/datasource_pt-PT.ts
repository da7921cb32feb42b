<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>未命名</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>工作簿受密码保护</source>
        <translation>o livro está protegido por palavra-passe</translation>
    </message>
    <message>
        <source>工作簿已损坏</source>
        <translation>o livro está danificado</translation>
    </message>
    <message>
        <source>文件不是 xls 工作簿</source>
        <translation>o ficheiro não é um livro xls</translation>
    </message>
    <message>
        <source>工作簿的格式太旧，无法读取</source>
        <translation>o livro está num formato de folha de cálculo demasiado antigo para ser lido</translation>
    </message>
    <message>
        <source>文件中没有工作簿</source>
        <translation>o ficheiro não contém nenhum livro</translation>
    </message>
    <message>
        <source>工作簿没有工作表</source>
        <translation>o livro não tem folhas</translation>
    </message>
    <message>
        <source>工作簿的单元格太多</source>
        <translation>o livro tem demasiadas células</translation>
    </message>
    <message>
        <source>工作簿的共享文本太多</source>
        <translation>o livro tem demasiadas cadeias partilhadas</translation>
    </message>
    <message>
        <source>文件不是 xlsx 工作簿（可能是改了扩展名的 xls 工作簿）</source>
        <translation>o ficheiro não é um livro xlsx (talvez seja um livro xls com outra extensão)</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>não é possível ler a parte %1 do livro: %2</translation>
    </message>
    <message>
        <source>压缩包中没有工作簿（不是 xlsx 文件）</source>
        <translation>o pacote não contém nenhum livro (não é um ficheiro xlsx)</translation>
    </message>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>o ficheiro tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>无法读取此类文件（可读取 csv、txt、xls 和 xlsx）</source>
        <translation>não é possível ler ficheiros deste tipo (são suportados csv, txt, xls e xlsx)</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>não é possível abrir o ficheiro</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、UTF-16 或 GB18030 编码的文本</source>
        <translation>o ficheiro não é texto em UTF-8, UTF-16 ou GB18030</translation>
    </message>
    <message>
        <source>文件中没有数据</source>
        <translation>o ficheiro não contém dados</translation>
    </message>
    <message>
        <source>文件不是 zip 压缩包（已损坏或不是 xlsx 工作簿）</source>
        <translation>o ficheiro não é um arquivo zip (está danificado ou não é um livro xlsx)</translation>
    </message>
    <message>
        <source>zip 压缩包已损坏</source>
        <translation>o arquivo zip está danificado</translation>
    </message>
    <message>
        <source>zip 压缩包的条目太多</source>
        <translation>o arquivo zip tem demasiadas entradas</translation>
    </message>
    <message>
        <source>zip 压缩包有一个损坏的条目</source>
        <translation>o arquivo zip tem uma entrada danificada</translation>
    </message>
    <message>
        <source>zip 压缩包有一个指向其外部的条目（“%1”）</source>
        <translation>o arquivo zip tem uma entrada que aponta para fora dele («%1»)</translation>
    </message>
    <message>
        <source>压缩包中没有部件“%1”</source>
        <translation>o pacote não tem a parte «%1»</translation>
    </message>
    <message>
        <source>部件“%1”无法解压</source>
        <translation>não é possível descomprimir a parte «%1»</translation>
    </message>
    <message>
        <source>部件“%1”已损坏</source>
        <translation>a parte «%1» está danificada</translation>
    </message>
    <message>
        <source>工作簿解压后的数据超出可读取的范围</source>
        <translation>o livro descomprimido contém mais dados do que é possível ler</translation>
    </message>
    <message>
        <source>部件“%1”已损坏（校验和）</source>
        <translation>a parte «%1» está danificada (soma de verificação)</translation>
    </message>
    <message>
        <source>部件含有文档类型声明</source>
        <translation>a parte contém uma declaração de tipo de documento</translation>
    </message>
    <message>
        <source>部件声明了实体</source>
        <translation>a parte declara entidades</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>部件不是格式正确的 XML</source>
        <translation>a parte não é XML bem formado</translation>
    </message>
</context>
</TS>
