<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Icona</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Contatore</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Apri immagine…</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Cattura schermo</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>La libreria di icone non è ancora disponibile.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Impossibile leggere l'immagine.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Operazione non riuscita</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Salvare il file corrente?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
