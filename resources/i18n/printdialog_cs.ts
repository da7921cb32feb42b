<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>打印设置</source>
        <translation>Nastavení tisku</translation>
    </message>
    <message>
        <source>份数</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Rozsah</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Zrcadlit</translation>
    </message>
    <message>
        <source>逐份打印</source>
        <translation>Kompletovat</translation>
    </message>
    <message>
        <source>反白</source>
        <translation>Inverze</translation>
    </message>
    <message>
        <source>打印质量</source>
        <translation>Kvalita tisku</translation>
    </message>
    <message>
        <source>打印浓度</source>
        <translation>Sytost tisku</translation>
    </message>
    <message>
        <source>跳至打印机设置</source>
        <translation>Nastavení tiskárny</translation>
    </message>
    <message>
        <source>文本和图像</source>
        <translation>Text a obrázek</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>输入要打印范围（只支持当前文件页数范围）。例如1-5，9，13（将会打印1-5页，9页，13页）</source>
        <translation>Zadejte stránky k tisku (v rozsahu stránek tohoto souboru), např. 1-5,9,13 vytiskne stránky 1 až 5, 9 a 13.</translation>
    </message>
    <message>
        <source>打印机特性</source>
        <translation>Funkce tiskárny</translation>
    </message>
    <message>
        <source>打印机选项</source>
        <translation>Možnosti tiskárny</translation>
    </message>
    <message>
        <source>纸张设置</source>
        <translation>Nastavení média</translation>
    </message>
    <message>
        <source>打印方式</source>
        <translation>Způsob tisku</translation>
    </message>
    <message>
        <source>浓度</source>
        <translation>Tmavost</translation>
    </message>
    <message>
        <source>打印速度</source>
        <translation>Rychlost tisku</translation>
    </message>
    <message>
        <source>颜色选项</source>
        <translation>Barevný režim</translation>
    </message>
    <message>
        <source>打印后走纸</source>
        <translation>Posun po tisku</translation>
    </message>
    <message>
        <source>打印后操作</source>
        <translation>Po tisku</translation>
    </message>
    <message>
        <source>间隙或黑标高度</source>
        <translation>Výška mezery nebo černé značky</translation>
    </message>
    <message>
        <source>间隙或黑标偏移</source>
        <translation>Posun mezery nebo černé značky</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Vodorovný posun</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Svislý posun</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Otočení</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Kulatý štítek</translation>
    </message>
    <message>
        <source>热敏</source>
        <translation>Přímý termotisk</translation>
    </message>
    <message>
        <source>热转印</source>
        <translation>Termotransferový tisk</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Černobílý</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Stupně šedi</translation>
    </message>
    <message>
        <source>撕纸</source>
        <translation>Odtržení</translation>
    </message>
    <message>
        <source>剥离</source>
        <translation>Odlepení</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>添加打印机</source>
        <translation>Přidat tiskárnu</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Otevřít nastavení</translation>
    </message>
    <message>
        <source>请在桌面的打印机设置中，或在打印服务器的网页 %2 上点击“添加打印机”，选择“%1”驱动；或者重新插拔打印机USB</source>
        <translation>Přidejte tiskárnu v nastavení tiskáren svého pracovního prostředí nebo na stránce tiskového serveru %2 tlačítkem „Přidat tiskárnu“ a zvolte ovladač „%1“. Případně odpojte kabel USB tiskárny a znovu jej připojte.</translation>
    </message>
    <message>
        <source>打印队列“%1”位于这台打印机的地址，但它是用另一厂商的驱动“%2”建立的：这台打印机读不懂该队列发送的内容，因此不使用它。</source>
        <translation>Tisková fronta „%1“ je na adrese této tiskárny, ale byla vytvořena s ovladačem „%2“ jiného výrobce: tiskárna nepřečte, co tato fronta posílá, proto se nepoužívá.</translation>
    </message>
    <message>
        <source>打印机已断开连接，标签未完整打印。</source>
        <translation>Tiskárna byla odpojena; štítek nebyl vytištěn celý.</translation>
    </message>
    <message>
        <source>打印机未能完成标签的打印。</source>
        <translation>Tiskárně se nepodařilo dokončit tisk štítku.</translation>
    </message>
    <message>
        <source>纸仓盖已打开</source>
        <translation>Kryt prostoru pro papír je otevřený.</translation>
    </message>
    <message>
        <source>打印机错误</source>
        <translation>Chyba tiskárny</translation>
    </message>
    <message>
        <source>请检查打印机纸张状况，确保有纸张；如有卡纸或未打印，请检查并解决；若实际纸张与app中设定不符，请调整设置。</source>
        <translation>Zkontrolujte papír v tiskárně a ujistěte se, že je vložen. Pokud se papír zasekl nebo se nic nevytisklo, odstraňte problém. Pokud se vložený papír liší od štítku nastaveného v Tabrino, změňte nastavení.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Tisk se nezdařil</translation>
    </message>
    <message>
        <source>1-N，N</source>
        <translation>1-N, N</translation>
    </message>
    <message>
        <source>白色打印为黑色，黑色打印为白色</source>
        <translation>Tiskne bílou jako černou a černou jako bílou</translation>
    </message>
</context>
</TS>
