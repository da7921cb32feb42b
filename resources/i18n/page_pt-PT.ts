<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Abrir imagem…</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>A biblioteca de ícones ainda não está disponível.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Não é possível ler a imagem.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Guardar o ficheiro atual?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Não guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
