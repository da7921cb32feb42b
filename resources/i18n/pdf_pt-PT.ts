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
    <message>
        <source>文本注释</source>
        <translation>Nota de texto</translation>
    </message>
    <message>
        <source>锚定注释</source>
        <translation>Nota ancorada</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>方框</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Realce</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Rasurado</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>Mão livre</translation>
    </message>
</context>
</TS>
