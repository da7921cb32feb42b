<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件受密码保护，无法打开。</source>
        <translation>Este ficheiro PDF está protegido por palavra-passe e não pode ser aberto.</translation>
    </message>
    <message>
        <source>文件已损坏，无法打开，请导入PDF文件。</source>
        <translation>O ficheiro está danificado e não pode ser aberto. Importe um ficheiro PDF.</translation>
    </message>
    <message>
        <source>PDF文件有%1页，最多可打开%2页。</source>
        <translation>O ficheiro PDF tem %1 páginas; podem ser abertas no máximo %2 páginas.</translation>
    </message>
    <message>
        <source>第%1页</source>
        <translation>Página %1</translation>
    </message>
</context>
</TS>
