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
    <message>
        <source>删除行</source>
        <translation>Usuń wiersz</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Usuń kolumnę</translation>
    </message>
    <message>
        <source>上方插入行</source>
        <translation>Wstaw wiersz powyżej</translation>
    </message>
    <message>
        <source>左侧插入列</source>
        <translation>Wstaw kolumnę z lewej</translation>
    </message>
    <message>
        <source>合并单元格</source>
        <translation>Scal komórki</translation>
    </message>
    <message>
        <source>拆分单元格</source>
        <translation>Podziel komórki</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Grupuj</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Rozgrupuj</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>顶端</source>
        <translation>Wyrównaj do góry</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Wyśrodkuj w pionie</translation>
    </message>
    <message>
        <source>底端</source>
        <translation>Wyrównaj do dołu</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Rozmieść w poziomie</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Rozmieść w pionie</translation>
    </message>
    <message>
        <source>对齐到标签</source>
        <translation>Wyrównaj do etykiety</translation>
    </message>
    <message>
        <source>对齐对象</source>
        <translation>Wyrównaj obiekty</translation>
    </message>
    <message>
        <source>排列</source>
        <translation>Rozmieszczenie</translation>
    </message>
    <message>
        <source>前置</source>
        <translation>Przesuń do przodu</translation>
    </message>
    <message>
        <source>后置</source>
        <translation>Przesuń do tyłu</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>Przesuń na wierzch</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>Przesuń na spód</translation>
    </message>
    <message>
        <source>新建%1(Command+N)</source>
        <translation>Nowy%1(Ctrl+N)</translation>
    </message>
    <message>
        <source>打开%1(Command+O)</source>
        <translation>Otwórz%1(Ctrl+O)</translation>
    </message>
    <message>
        <source>保存%1(Command+S)</source>
        <translation>Zapisz%1(Ctrl+S)</translation>
    </message>
    <message>
        <source>撤销%1(Command+Z)</source>
        <translation>Cofnij%1(Ctrl+Z)</translation>
    </message>
    <message>
        <source>恢复%1(Command+Y)</source>
        <translation>Ponów%1(Ctrl+Y)</translation>
    </message>
    <message>
        <source>适应设计区域%1(Command+0)</source>
        <translation>Dopasuj do obszaru projektu%1(Ctrl+0)</translation>
    </message>
    <message>
        <source>100% (Command +  l)</source>
        <translation>100% (Ctrl+1)</translation>
    </message>
    <message>
        <source>查看数据</source>
        <translation>Pokaż dane</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Konspekt</translation>
    </message>
    <message>
        <source>出纸方向</source>
        <translation>Kierunek wysuwu</translation>
    </message>
    <message>
        <source>封面保存失败</source>
        <translation>Nie udało się zapisać okładki.</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Eksport nie powiódł się.</translation>
    </message>
</context>
</TS>
