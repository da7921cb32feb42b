<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>工具栏</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>对齐并排列</source>
        <translation>Ausrichten und anordnen</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>概要区</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>可以新建自定义尺寸标签或系统内定尺寸标签。</source>
        <translation>Erstellen Sie ein Etikett in eigener Größe oder in einer der vorgegebenen Größen.</translation>
    </message>
    <message>
        <source>tabrino支持打开.kvl格式标签。</source>
        <translation>Tabrino öffnet Etiketten im Format .kvl.</translation>
    </message>
    <message>
        <source>编辑和打开PFD文档</source>
        <translation>PDF-Dokumente öffnen und bearbeiten</translation>
    </message>
    <message>
        <source>一键新建、专业模板</source>
        <translation>Professionelle Vorlagen mit einem Klick</translation>
    </message>
    <message>
        <source>方便找到最近的使用过的文件，可以快速打开。</source>
        <translation>Zuletzt verwendete Dateien schnell finden und öffnen.</translation>
    </message>
    <message>
        <source>可添加文本、图像、形状、线条、边框、时间/日期、条形码、二维码或计数器对象添加到标签</source>
        <translation>Fügen Sie dem Etikett Text, Bilder, Formen, Linien, Rahmen, Datum/Uhrzeit, Barcodes, QR-Codes oder Zähler hinzu.</translation>
    </message>
    <message>
        <source>对齐并排列对象，使其在标签上的位置更准确。</source>
        <translation>Richten Sie Objekte aus und ordnen Sie sie an, um sie genau auf dem Etikett zu platzieren.</translation>
    </message>
    <message>
        <source>从电子表格导入数据，以自动创建多个标签</source>
        <translation>Importieren Sie Daten aus einer Tabelle, um automatisch mehrere Etiketten zu erstellen.</translation>
    </message>
    <message>
        <source>该设置为单次打印标签设置，不会影响系统打印设置。</source>
        <translation>Diese Einstellungen gelten nur für diesen Druck und ändern die Druckeinstellungen des Systems nicht.</translation>
    </message>
    <message>
        <source>该区域为控制面板，可以对工具栏中对应的元素进行设置。</source>
        <translation>Dies ist das Bedienfeld: Hier stellen Sie das in der Werkzeugleiste gewählte Element ein.</translation>
    </message>
    <message>
        <source>概要区中显示标签内全部元素，可以进行图层拖动以及图层锁定。</source>
        <translation>Die Übersicht zeigt alle Elemente des Etiketts; ziehen Sie Ebenen, um sie neu anzuordnen, oder sperren Sie sie.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
</context>
</TS>
