<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>自动适应</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>字符宽度</source>
        <translation>Largura dos carateres</translation>
    </message>
    <message>
        <source>字符高度</source>
        <translation>Altura dos carateres</translation>
    </message>
    <message>
        <source>字符间距</source>
        <translation>Espaçamento entre carateres</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Espaçamento entre linhas</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>首行缩进</source>
        <translation>Avanço da primeira linha</translation>
    </message>
    <message>
        <source>悬挂缩进</source>
        <translation>Avanço pendente</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Avanço</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>填充颜色</source>
        <translation>Cor de preenchimento</translation>
    </message>
    <message>
        <source>一键反白</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>显示边框</source>
        <translation>Mostrar limite</translation>
    </message>
    <message>
        <source>隐藏空白行</source>
        <translation>Ocultar linhas em branco</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Cor do limite</translation>
    </message>
    <message>
        <source>单元格</source>
        <translation>Célula</translation>
    </message>
    <message>
        <source>标签颜色</source>
        <translation>Cores da etiqueta</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparente</translation>
    </message>
</context>
</TS>
