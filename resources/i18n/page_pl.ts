<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Obramowanie</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Otwórz obraz…</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>Biblioteka ikon nie jest jeszcze dostępna.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Nie można odczytać obrazu.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Zapisać bieżący plik?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
