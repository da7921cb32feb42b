<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>工具栏</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>对齐并排列</source>
        <translation>Wyrównaj i rozmieść</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>Panel sterowania</translation>
    </message>
    <message>
        <source>概要区</source>
        <translation>Konspekt</translation>
    </message>
    <message>
        <source>可以新建自定义尺寸标签或系统内定尺寸标签。</source>
        <translation>Utwórz etykietę we własnym rozmiarze lub w jednym z gotowych rozmiarów.</translation>
    </message>
    <message>
        <source>tabrino支持打开.kvl格式标签。</source>
        <translation>Tabrino otwiera etykiety w formacie .kvl.</translation>
    </message>
    <message>
        <source>编辑和打开PFD文档</source>
        <translation>Otwieranie i edycja dokumentów PDF</translation>
    </message>
    <message>
        <source>一键新建、专业模板</source>
        <translation>Profesjonalne szablony jednym kliknięciem</translation>
    </message>
    <message>
        <source>方便找到最近的使用过的文件，可以快速打开。</source>
        <translation>Szybko znajduj i otwieraj ostatnio używane pliki.</translation>
    </message>
    <message>
        <source>可添加文本、图像、形状、线条、边框、时间/日期、条形码、二维码或计数器对象添加到标签</source>
        <translation>Dodaj do etykiety tekst, obrazy, kształty, linie, ramki, datę/godzinę, kody kreskowe, kody QR lub liczniki.</translation>
    </message>
    <message>
        <source>对齐并排列对象，使其在标签上的位置更准确。</source>
        <translation>Wyrównuj i rozmieszczaj obiekty, aby precyzyjnie umieścić je na etykiecie.</translation>
    </message>
    <message>
        <source>从电子表格导入数据，以自动创建多个标签</source>
        <translation>Importuj dane z arkusza kalkulacyjnego, aby automatycznie utworzyć wiele etykiet.</translation>
    </message>
    <message>
        <source>该设置为单次打印标签设置，不会影响系统打印设置。</source>
        <translation>Te ustawienia dotyczą tylko tego wydruku i nie zmieniają systemowych ustawień drukowania.</translation>
    </message>
    <message>
        <source>该区域为控制面板，可以对工具栏中对应的元素进行设置。</source>
        <translation>To panel sterowania: tutaj ustawisz element wybrany na pasku narzędzi.</translation>
    </message>
    <message>
        <source>概要区中显示标签内全部元素，可以进行图层拖动以及图层锁定。</source>
        <translation>Konspekt pokazuje wszystkie elementy etykiety; przeciągaj warstwy, aby zmienić ich kolejność, lub je blokuj.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Gotowe</translation>
    </message>
</context>
</TS>
