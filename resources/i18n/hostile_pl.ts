<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>PDF文件在%1秒内未能读完。</source>
        <translation>Nie udało się odczytać pliku PDF w ciągu %1 s.</translation>
    </message>
    <message>
        <source>无法启动PDF读取程序：%1</source>
        <translation>Nie można uruchomić czytnika PDF: %1</translation>
    </message>
    <message>
        <source>正在打开标签… %1%</source>
        <translation>Otwieranie etykiety… %1%</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>„%1” już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>替换原文件会丢失元素</source>
        <translation>Zastąpienie oryginalnego pliku usunie elementy</translation>
    </message>
    <message>
        <source>“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。</source>
        <translation>„%1” zawiera elementy, których nie udało się otworzyć (%2). Zastąpienie go tą etykietą zachowa tylko otwarte elementy (%3); pozostałe (%2) zostaną usunięte z pliku.</translation>
    </message>
    <message>
        <source>另存为新文件</source>
        <translation>Zapisz jako nowy plik</translation>
    </message>
    <message>
        <source>替换并删除%1个元素</source>
        <translation>Zastąp i usuń elementy (%1)</translation>
    </message>
    <message>
        <source>正在保存标签… %1%</source>
        <translation>Zapisywanie etykiety… %1%</translation>
    </message>
    <message>
        <source>以下文件未能打开：</source>
        <translation>Nie udało się otworzyć tych plików:</translation>
    </message>
    <message>
        <source>还有%1个文件未能打开。</source>
        <translation>Inne pliki, których nie udało się otworzyć: %1</translation>
    </message>
    <message>
        <source>另有%1个文件未打开：一次要打开的文件太多。</source>
        <translation>Pliki nieotwarte, bo naraz zażądano zbyt wielu: %1</translation>
    </message>
    <message>
        <source>%1无法读取：文件已损坏。损坏的文件已保留为“%2”，列表从空开始。</source>
        <translation>Nie udało się odczytać: %1. Plik był uszkodzony. Uszkodzony plik zachowano jako „%2”, a lista zaczyna się pusta.</translation>
    </message>
    <message>
        <source>数据文件列表</source>
        <translation>lista plików danych</translation>
    </message>
    <message>
        <source>联系人列表</source>
        <translation>lista kontaktów</translation>
    </message>
    <message>
        <source>多排标签设置</source>
        <translation>ustawienia etykiet wielorzędowych</translation>
    </message>
    <message>
        <source>一个保存的列表</source>
        <translation>zapisana lista</translation>
    </message>
    <message>
        <source>PDF读取程序在读完文件之前被终止了。请再试一次。</source>
        <translation>Czytnik PDF został zatrzymany, zanim odczytał plik. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>标签文件的元素嵌套太深（超过%1层）</source>
        <translation>plik etykiety jest zagnieżdżony zbyt głęboko (ponad %1 poziomów)</translation>
    </message>
    <message>
        <source>标签文件中有元素的属性太多（超过%1个）</source>
        <translation>element pliku etykiety ma zbyt wiele atrybutów (ponad %1)</translation>
    </message>
</context>
</TS>
