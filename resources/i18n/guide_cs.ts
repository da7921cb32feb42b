<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>工具栏</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>对齐并排列</source>
        <translation>Zarovnat a uspořádat</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>概要区</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>可以新建自定义尺寸标签或系统内定尺寸标签。</source>
        <translation>Vytvořte štítek ve vlastní velikosti nebo v jedné z předdefinovaných velikostí.</translation>
    </message>
    <message>
        <source>tabrino支持打开.kvl格式标签。</source>
        <translation>Tabrino otevírá štítky ve formátu .kvl.</translation>
    </message>
    <message>
        <source>编辑和打开PFD文档</source>
        <translation>Otevírání a úpravy dokumentů PDF</translation>
    </message>
    <message>
        <source>一键新建、专业模板</source>
        <translation>Profesionální šablony jedním kliknutím</translation>
    </message>
    <message>
        <source>方便找到最近的使用过的文件，可以快速打开。</source>
        <translation>Rychle najděte a otevřete naposledy použité soubory.</translation>
    </message>
    <message>
        <source>可添加文本、图像、形状、线条、边框、时间/日期、条形码、二维码或计数器对象添加到标签</source>
        <translation>Přidejte na štítek text, obrázky, tvary, čáry, rámečky, datum/čas, čárové kódy, QR kódy nebo počítadla.</translation>
    </message>
    <message>
        <source>对齐并排列对象，使其在标签上的位置更准确。</source>
        <translation>Zarovnejte a uspořádejte objekty, abyste je přesně umístili na štítek.</translation>
    </message>
    <message>
        <source>从电子表格导入数据，以自动创建多个标签</source>
        <translation>Importujte data z tabulky a automaticky vytvořte více štítků.</translation>
    </message>
    <message>
        <source>该设置为单次打印标签设置，不会影响系统打印设置。</source>
        <translation>Tato nastavení platí jen pro tento tisk a nemění systémová nastavení tisku.</translation>
    </message>
    <message>
        <source>该区域为控制面板，可以对工具栏中对应的元素进行设置。</source>
        <translation>Toto je ovládací panel: zde nastavíte prvek zvolený na panelu nástrojů.</translation>
    </message>
    <message>
        <source>概要区中显示标签内全部元素，可以进行图层拖动以及图层锁定。</source>
        <translation>Přehled ukazuje všechny prvky štítku; přetažením vrstev změníte jejich pořadí, nebo je zamkněte.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hotovo</translation>
    </message>
</context>
</TS>
