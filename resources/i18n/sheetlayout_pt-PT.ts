<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>纸张大小</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Margens</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>模板大小</source>
        <translation>Tamanho da etiqueta</translation>
    </message>
    <message>
        <source>手动设置</source>
        <translation>Definir manualmente</translation>
    </message>
    <message>
        <source>内容输入不符，请重新输入</source>
        <translation>Os valores não cabem. Introduza-os novamente.</translation>
    </message>
    <message>
        <source>（高度×行数+垂直间距总和+上下边距总和≯纸张高度）</source>
        <translation>(altura × linhas + espaçamentos entre linhas + margens superior e inferior ≤ altura do papel)</translation>
    </message>
    <message>
        <source>（宽度×列数+水平间距总和+左右边距总和≯纸张宽度）</source>
        <translation>(largura × colunas + espaçamentos entre colunas + margens esquerda e direita ≤ largura do papel)</translation>
    </message>
    <message>
        <source>%1：%2×%3</source>
        <translation>%1: %2 × %3</translation>
    </message>
</context>
</TS>
