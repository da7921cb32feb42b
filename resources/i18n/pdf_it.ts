<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件受密码保护，无法打开。</source>
        <translation>Questo file PDF è protetto da password e non può essere aperto.</translation>
    </message>
    <message>
        <source>文件已损坏，无法打开，请导入PDF文件。</source>
        <translation>Il file è danneggiato e non può essere aperto. Importa un file PDF.</translation>
    </message>
    <message>
        <source>PDF文件有%1页，最多可打开%2页。</source>
        <translation>Il file PDF ha %1 pagine; è possibile aprirne al massimo %2.</translation>
    </message>
    <message>
        <source>第%1页</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>文本注释</source>
        <translation>Nota di testo</translation>
    </message>
    <message>
        <source>锚定注释</source>
        <translation>Nota ancorata</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>方框</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Evidenziazione</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Sottolineatura</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>A mano libera</translation>
    </message>
</context>
</TS>
