<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>自动适应</source>
        <translation>Adattamento automatico</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Larghezza caratteri</translation>
    </message>
    <message>
        <source>字符高度</source>
        <translation>Altezza caratteri</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Spaziatura caratteri</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Interlinea</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>首行缩进</source>
        <translation>Rientro prima riga</translation>
    </message>
    <message>
        <source>悬挂缩进</source>
        <translation>Rientro sporgente</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Rientro</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>填充颜色</source>
        <translation>Colore riempimento</translation>
    </message>
    <message>
        <source>一键反白</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>显示边框</source>
        <translation>Mostra bordo</translation>
    </message>
    <message>
        <source>隐藏空白行</source>
        <translation>Nascondi righe vuote</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Colore bordo</translation>
    </message>
    <message>
        <source>单元格</source>
        <translation>Cella</translation>
    </message>
    <message>
        <source>标签颜色</source>
        <translation>Colori etichetta</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Trasparente</translation>
    </message>
</context>
</TS>
