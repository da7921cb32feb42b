<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>工具栏</source>
        <translation>Bară de instrumente</translation>
    </message>
    <message>
        <source>对齐并排列</source>
        <translation>Aliniere și aranjare</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>Panou de control</translation>
    </message>
    <message>
        <source>概要区</source>
        <translation>Schiță</translation>
    </message>
    <message>
        <source>可以新建自定义尺寸标签或系统内定尺寸标签。</source>
        <translation>Creați o etichetă cu dimensiuni proprii sau cu una dintre dimensiunile predefinite.</translation>
    </message>
    <message>
        <source>tabrino支持打开.kvl格式标签。</source>
        <translation>Tabrino deschide etichete în formatul .kvl.</translation>
    </message>
    <message>
        <source>编辑和打开PFD文档</source>
        <translation>Deschideți și editați documente PDF</translation>
    </message>
    <message>
        <source>一键新建、专业模板</source>
        <translation>Șabloane profesionale cu un singur clic</translation>
    </message>
    <message>
        <source>方便找到最近的使用过的文件，可以快速打开。</source>
        <translation>Găsiți rapid fișierele folosite recent și deschideți-le.</translation>
    </message>
    <message>
        <source>可添加文本、图像、形状、线条、边框、时间/日期、条形码、二维码或计数器对象添加到标签</source>
        <translation>Adăugați pe etichetă text, imagini, forme, linii, chenare, dată/oră, coduri de bare, coduri QR sau contoare.</translation>
    </message>
    <message>
        <source>对齐并排列对象，使其在标签上的位置更准确。</source>
        <translation>Aliniați și aranjați obiectele pentru a le poziționa precis pe etichetă.</translation>
    </message>
    <message>
        <source>从电子表格导入数据，以自动创建多个标签</source>
        <translation>Importați date dintr-o foaie de calcul pentru a crea automat mai multe etichete.</translation>
    </message>
    <message>
        <source>该设置为单次打印标签设置，不会影响系统打印设置。</source>
        <translation>Aceste setări se aplică doar acestei imprimări și nu modifică setările de imprimare ale sistemului.</translation>
    </message>
    <message>
        <source>该区域为控制面板，可以对工具栏中对应的元素进行设置。</source>
        <translation>Acesta este panoul de control: aici setați elementul ales în bara de instrumente.</translation>
    </message>
    <message>
        <source>概要区中显示标签内全部元素，可以进行图层拖动以及图层锁定。</source>
        <translation>Schița arată toate elementele etichetei; trageți straturile pentru a le reordona sau blocați-le.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Gata</translation>
    </message>
</context>
</TS>
