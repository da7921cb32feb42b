<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>打印设置</source>
        <translation>Ustawienia drukowania</translation>
    </message>
    <message>
        <source>份数</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Bieżąca</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Odbicie</translation>
    </message>
    <message>
        <source>逐份打印</source>
        <translation>Sortuj kopie</translation>
    </message>
    <message>
        <source>反白</source>
        <translation>Odwrócenie kolorów</translation>
    </message>
    <message>
        <source>打印质量</source>
        <translation>Jakość druku</translation>
    </message>
    <message>
        <source>打印浓度</source>
        <translation>Gęstość druku</translation>
    </message>
    <message>
        <source>跳至打印机设置</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>文本和图像</source>
        <translation>Tekst i obraz</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>输入要打印范围（只支持当前文件页数范围）。例如1-5，9，13（将会打印1-5页，9页，13页）</source>
        <translation>Wpisz strony do wydruku (tylko strony tego pliku), np. 1-5,9,13 drukuje strony od 1 do 5, 9 i 13.</translation>
    </message>
    <message>
        <source>用户打印机与编辑页面不一致 点击确认切换</source>
        <translation>Etykieta w drukarce nie pasuje do tej etykiety. Kliknij Potwierdź, aby ją przełączyć.</translation>
    </message>
    <message>
        <source>新建标签样式不适配5ZL和527，是否打印?</source>
        <translation>Ten własny rozmiar etykiety może nie pasować do 5ZL i 527. Drukować mimo to?</translation>
    </message>
    <message>
        <source>当前标签样式不适配557，是否打印？</source>
        <translation>Ten styl etykiety nie pasuje do 557. Drukować mimo to?</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>不再显示</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>打印机特性</source>
        <translation>Funkcje drukarki</translation>
    </message>
    <message>
        <source>打印机选项</source>
        <translation>Opcje drukarki</translation>
    </message>
    <message>
        <source>纸张设置</source>
        <translation>Ustawienia papieru</translation>
    </message>
    <message>
        <source>打印方式</source>
        <translation>Metoda druku</translation>
    </message>
    <message>
        <source>浓度</source>
        <translation>Zaczernienie</translation>
    </message>
    <message>
        <source>打印速度</source>
        <translation>Prędkość druku</translation>
    </message>
    <message>
        <source>颜色选项</source>
        <translation>Tryb koloru</translation>
    </message>
    <message>
        <source>打印后走纸</source>
        <translation>Wysuw po wydruku</translation>
    </message>
    <message>
        <source>打印后操作</source>
        <translation>Po wydruku</translation>
    </message>
    <message>
        <source>间隙或黑标高度</source>
        <translation>Wysokość przerwy lub znacznika</translation>
    </message>
    <message>
        <source>间隙或黑标偏移</source>
        <translation>Przesunięcie przerwy lub znacznika</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Przesunięcie poziome</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Przesunięcie pionowe</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Okrągła etykieta</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Domyślnie</translation>
    </message>
    <message>
        <source>热敏</source>
        <translation>Termiczny</translation>
    </message>
    <message>
        <source>热转印</source>
        <translation>Termotransferowy</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Czarno-biały</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>撕纸</source>
        <translation>Oderwanie</translation>
    </message>
    <message>
        <source>剥离</source>
        <translation>Odklejanie</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
</context>
</TS>
