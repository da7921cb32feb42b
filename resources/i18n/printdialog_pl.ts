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
        <translation>Odbicie lustrzane</translation>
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
        <source>文本和图像</source>
        <translation>Tekst i obraz</translation>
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
        <translation>Wpisz strony do wydrukowania (w zakresie stron tego pliku), np. 1-5,9,13 drukuje strony od 1 do 5, 9 i 13.</translation>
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
        <translation>Ustawienia nośnika</translation>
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
        <translation>Szybkość druku</translation>
    </message>
    <message>
        <source>颜色选项</source>
        <translation>Tryb kolorów</translation>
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
        <translation>Wysokość przerwy lub czarnego znacznika</translation>
    </message>
    <message>
        <source>间隙或黑标偏移</source>
        <translation>Przesunięcie przerwy lub czarnego znacznika</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Przesunięcie w poziomie</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Przesunięcie w pionie</translation>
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
        <source>热敏</source>
        <translation>Termiczny bezpośredni</translation>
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
        <source>撕纸</source>
        <translation>Odrywanie</translation>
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
        <source>添加打印机</source>
        <translation>Dodaj drukarkę</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>请在桌面的打印机设置中，或在打印服务器的网页 %2 上点击“添加打印机”，选择“%1”驱动；或者重新插拔打印机USB</source>
        <translation>Dodaj drukarkę w ustawieniach drukarek pulpitu albo na stronie serwera wydruku %2 przyciskiem „Dodaj drukarkę” i wybierz sterownik „%1”. Możesz też odłączyć kabel USB drukarki i podłączyć go ponownie.</translation>
    </message>
    <message>
        <source>打印队列“%1”位于这台打印机的地址，但它是用另一厂商的驱动“%2”建立的：这台打印机读不懂该队列发送的内容，因此不使用它。</source>
        <translation>Kolejka wydruku „%1” jest pod adresem tej drukarki, ale utworzono ją ze sterownikiem „%2” innego producenta: drukarka nie odczyta tego, co wysyła ta kolejka, dlatego nie jest używana.</translation>
    </message>
    <message>
        <source>打印机已断开连接，标签未完整打印。</source>
        <translation>Drukarka została odłączona; etykieta nie została wydrukowana w całości.</translation>
    </message>
    <message>
        <source>打印机未能完成标签的打印。</source>
        <translation>Drukarka nie zdołała dokończyć drukowania etykiety.</translation>
    </message>
    <message>
        <source>纸仓盖已打开</source>
        <translation>Pokrywa komory papieru jest otwarta.</translation>
    </message>
    <message>
        <source>打印机错误</source>
        <translation>Błąd drukarki</translation>
    </message>
    <message>
        <source>请检查打印机纸张状况，确保有纸张；如有卡纸或未打印，请检查并解决；若实际纸张与app中设定不符，请调整设置。</source>
        <translation>Sprawdź papier w drukarce i upewnij się, że jest załadowany. Jeśli papier się zaciął lub nic nie zostało wydrukowane, usuń problem. Jeśli załadowany papier różni się od etykiety ustawionej w Tabrino, zmień ustawienia.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Drukowanie nie powiodło się</translation>
    </message>
    <message>
        <source>1-N，N</source>
        <translation>1-N, N</translation>
    </message>
    <message>
        <source>白色打印为黑色，黑色打印为白色</source>
        <translation>Drukuje biel jako czerń, a czerń jako biel</translation>
    </message>
</context>
</TS>
