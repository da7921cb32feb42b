<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>首页</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>新建标签</source>
        <translation>Nova etiqueta</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>recomendado</translation>
    </message>
    <message>
        <source>请输入搜索关键字</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>机器识别耗材异常，可到模板进行选择适合耗材</source>
        <translation>A impressora não conseguiu identificar o rolo carregado. Escolha uma etiqueta adequada nos modelos.</translation>
    </message>
    <message>
        <source>图片大于3M</source>
        <translation>A imagem tem mais de 3 MB</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>行高</source>
        <translation>Altura da linha</translation>
    </message>
    <message>
        <source>列宽</source>
        <translation>Largura da coluna</translation>
    </message>
    <message>
        <source>请描述你的问题，我们会尽快处理并回复（必
填）</source>
        <translation>Descreva o seu problema; iremos analisá-lo e responder em breve (obrigatório)</translation>
    </message>
</context>
</TS>
