<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>打印设置</source>
        <translation>Setări de imprimare</translation>
    </message>
    <message>
        <source>份数</source>
        <translation>Copii</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Curentă</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Oglindire</translation>
    </message>
    <message>
        <source>逐份打印</source>
        <translation>Colaționare</translation>
    </message>
    <message>
        <source>反白</source>
        <translation>Inversat</translation>
    </message>
    <message>
        <source>打印质量</source>
        <translation>Calitate imprimare</translation>
    </message>
    <message>
        <source>打印浓度</source>
        <translation>Densitate imprimare</translation>
    </message>
    <message>
        <source>跳至打印机设置</source>
        <translation>Setări imprimantă</translation>
    </message>
    <message>
        <source>文本和图像</source>
        <translation>Text și imagine</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Scăzută</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Ridicată</translation>
    </message>
    <message>
        <source>输入要打印范围（只支持当前文件页数范围）。例如1-5，9，13（将会打印1-5页，9页，13页）</source>
        <translation>Introduceți paginile de imprimat (din paginile acestui fișier), de ex. 1-5,9,13 imprimă paginile 1-5, 9 și 13.</translation>
    </message>
    <message>
        <source>打印机特性</source>
        <translation>Funcții imprimantă</translation>
    </message>
    <message>
        <source>打印机选项</source>
        <translation>Opțiuni imprimantă</translation>
    </message>
    <message>
        <source>纸张设置</source>
        <translation>Setări hârtie</translation>
    </message>
    <message>
        <source>打印方式</source>
        <translation>Metodă de imprimare</translation>
    </message>
    <message>
        <source>浓度</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <source>打印速度</source>
        <translation>Viteză de imprimare</translation>
    </message>
    <message>
        <source>颜色选项</source>
        <translation>Mod culoare</translation>
    </message>
    <message>
        <source>打印后走纸</source>
        <translation>Avans hârtie după imprimare</translation>
    </message>
    <message>
        <source>打印后操作</source>
        <translation>După imprimare</translation>
    </message>
    <message>
        <source>间隙或黑标高度</source>
        <translation>Înălțime spațiere sau marcaj negru</translation>
    </message>
    <message>
        <source>间隙或黑标偏移</source>
        <translation>Decalaj spațiere sau marcaj negru</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Decalaj orizontal</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Decalaj vertical</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotire</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Etichetă rotundă</translation>
    </message>
    <message>
        <source>热敏</source>
        <translation>Termic direct</translation>
    </message>
    <message>
        <source>热转印</source>
        <translation>Transfer termic</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Alb-negru</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Tonuri de gri</translation>
    </message>
    <message>
        <source>撕纸</source>
        <translation>Rupere</translation>
    </message>
    <message>
        <source>剥离</source>
        <translation>Dezlipire</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>添加打印机</source>
        <translation>Adaugă imprimantă</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Deschide setările</translation>
    </message>
    <message>
        <source>请在桌面的打印机设置中，或在打印服务器的网页 %2 上点击“添加打印机”，选择“%1”驱动；或者重新插拔打印机USB</source>
        <translation>Adăugați imprimanta din setările de imprimante ale desktopului sau pe pagina %2 a serverului de imprimare cu „Adaugă imprimantă” și alegeți driverul „%1”. Sau deconectați cablul USB al imprimantei și conectați-l din nou.</translation>
    </message>
    <message>
        <source>打印队列“%1”位于这台打印机的地址，但它是用另一厂商的驱动“%2”建立的：这台打印机读不懂该队列发送的内容，因此不使用它。</source>
        <translation>Coada de imprimare „%1” se află la adresa acestei imprimante, dar a fost creată cu „%2”, driverul altui producător: imprimanta nu poate citi ce trimite această coadă, așa că nu este folosită.</translation>
    </message>
    <message>
        <source>打印机已断开连接，标签未完整打印。</source>
        <translation>Imprimanta a fost deconectată; eticheta nu a fost imprimată complet.</translation>
    </message>
    <message>
        <source>打印机未能完成标签的打印。</source>
        <translation>Imprimanta nu a putut termina imprimarea etichetei.</translation>
    </message>
    <message>
        <source>纸仓盖已打开</source>
        <translation>Capacul compartimentului de hârtie este deschis.</translation>
    </message>
    <message>
        <source>打印机错误</source>
        <translation>Eroare imprimantă</translation>
    </message>
    <message>
        <source>请检查打印机纸张状况，确保有纸张；如有卡纸或未打印，请检查并解决；若实际纸张与app中设定不符，请调整设置。</source>
        <translation>Verificați hârtia din imprimantă și asigurați-vă că este încărcată. Dacă hârtia s-a blocat sau nu s-a imprimat nimic, remediați problema. Dacă hârtia încărcată nu corespunde etichetei setate în Tabrino, modificați setările.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Imprimarea a eșuat</translation>
    </message>
    <message>
        <source>1-N，N</source>
        <translation>1-N, N</translation>
    </message>
    <message>
        <source>白色打印为黑色，黑色打印为白色</source>
        <translation>Tipărește albul ca negru și negrul ca alb</translation>
    </message>
</context>
</TS>
