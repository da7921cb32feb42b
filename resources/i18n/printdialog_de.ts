<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>打印设置</source>
        <translation>Druckeinstellungen</translation>
    </message>
    <message>
        <source>份数</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Aktuelle</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>逐份打印</source>
        <translation>Sortiert drucken</translation>
    </message>
    <message>
        <source>反白</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>打印质量</source>
        <translation>Druckqualität</translation>
    </message>
    <message>
        <source>打印浓度</source>
        <translation>Druckdichte</translation>
    </message>
    <message>
        <source>跳至打印机设置</source>
        <translation>Druckereinstellungen</translation>
    </message>
    <message>
        <source>文本和图像</source>
        <translation>Text und Bild</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>输入要打印范围（只支持当前文件页数范围）。例如1-5，9，13（将会打印1-5页，9页，13页）</source>
        <translation>Geben Sie die zu druckenden Seiten ein (nur Seiten dieser Datei), z. B. 1-5,9,13 druckt die Seiten 1 bis 5, 9 und 13.</translation>
    </message>
    <message>
        <source>打印机特性</source>
        <translation>Druckerfunktionen</translation>
    </message>
    <message>
        <source>打印机选项</source>
        <translation>Druckeroptionen</translation>
    </message>
    <message>
        <source>纸张设置</source>
        <translation>Papiereinstellungen</translation>
    </message>
    <message>
        <source>打印方式</source>
        <translation>Druckverfahren</translation>
    </message>
    <message>
        <source>浓度</source>
        <translation>Schwärzung</translation>
    </message>
    <message>
        <source>打印速度</source>
        <translation>Druckgeschwindigkeit</translation>
    </message>
    <message>
        <source>颜色选项</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>打印后走纸</source>
        <translation>Vorschub nach dem Druck</translation>
    </message>
    <message>
        <source>打印后操作</source>
        <translation>Nach dem Druck</translation>
    </message>
    <message>
        <source>间隙或黑标高度</source>
        <translation>Lücken- oder Schwarzmarkenhöhe</translation>
    </message>
    <message>
        <source>间隙或黑标偏移</source>
        <translation>Lücken- oder Schwarzmarkenversatz</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Horizontaler Versatz</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Vertikaler Versatz</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>Rundes Etikett</translation>
    </message>
    <message>
        <source>热敏</source>
        <translation>Thermodirekt</translation>
    </message>
    <message>
        <source>热转印</source>
        <translation>Thermotransfer</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>撕纸</source>
        <translation>Abreißen</translation>
    </message>
    <message>
        <source>剥离</source>
        <translation>Abziehen</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>添加打印机</source>
        <translation>Drucker hinzufügen</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>请在桌面的打印机设置中，或在打印服务器的网页 %2 上点击“添加打印机”，选择“%1”驱动；或者重新插拔打印机USB</source>
        <translation>Fügen Sie den Drucker in den Druckereinstellungen Ihres Desktops hinzu oder auf der Seite des Druckservers %2 mit „Drucker hinzufügen“, und wählen Sie den Treiber „%1“. Oder ziehen Sie das USB-Kabel des Druckers ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <source>打印队列“%1”位于这台打印机的地址，但它是用另一厂商的驱动“%2”建立的：这台打印机读不懂该队列发送的内容，因此不使用它。</source>
        <translation>Die Druckwarteschlange „%1“ liegt an der Adresse dieses Druckers, wurde aber mit „%2“ eingerichtet, dem Treiber eines anderen Herstellers: Der Drucker kann nicht lesen, was diese Warteschlange sendet, daher wird sie nicht verwendet.</translation>
    </message>
    <message>
        <source>打印机已断开连接，标签未完整打印。</source>
        <translation>Der Drucker wurde getrennt; das Etikett wurde nicht vollständig gedruckt.</translation>
    </message>
    <message>
        <source>打印机未能完成标签的打印。</source>
        <translation>Der Drucker konnte das Etikett nicht fertig drucken.</translation>
    </message>
    <message>
        <source>纸仓盖已打开</source>
        <translation>Die Abdeckung des Papierfachs ist offen.</translation>
    </message>
    <message>
        <source>打印机错误</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>请检查打印机纸张状况，确保有纸张；如有卡纸或未打印，请检查并解决；若实际纸张与app中设定不符，请调整设置。</source>
        <translation>Prüfen Sie das Papier im Drucker und stellen Sie sicher, dass Papier eingelegt ist. Beheben Sie einen Papierstau oder einen ausgebliebenen Druck. Weicht das eingelegte Papier vom Etikett in Tabrino ab, passen Sie die Einstellungen an.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>1-N，N</source>
        <translation>1-N, N</translation>
    </message>
    <message>
        <source>白色打印为黑色，黑色打印为白色</source>
        <translation>Druckt Weiß als Schwarz und Schwarz als Weiß</translation>
    </message>
</context>
</TS>
