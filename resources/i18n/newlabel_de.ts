<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择标签模式</source>
        <translation>Etikettentyp wählen</translation>
    </message>
    <message>
        <source>新建间隙纸</source>
        <translation>Neues Lückenetikett</translation>
    </message>
    <message>
        <source>新建连续纸</source>
        <translation>Neues Endlosetikett</translation>
    </message>
    <message>
        <source>新建多列/多行标签</source>
        <translation>Neues mehrreihiges Etikett</translation>
    </message>
    <message>
        <source>新建黑标纸</source>
        <translation>Neues Schwarzmarkenetikett</translation>
    </message>
    <message>
        <source>请选择标签形状</source>
        <translation>Etikettenform wählen</translation>
    </message>
    <message>
        <source>方形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>旋转180打印</source>
        <translation>Um 180° gedreht drucken</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>选择标签格式导向</source>
        <translation>Neues Etikett</translation>
    </message>
    <message>
        <source>选择标签格式向导</source>
        <translation>Neues Etikett</translation>
    </message>
    <message>
        <source>选择系统内定尺寸标签</source>
        <translation>Voreingestellte Etikettengröße wählen</translation>
    </message>
    <message>
        <source>多列/多行标签即将推出</source>
        <translation>Mehrreihige Etiketten folgen in Kürze.</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>Etikettentyp</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>标准视图</source>
        <translation>Standardansicht</translation>
    </message>
    <message>
        <source>横向视图</source>
        <translation>Queransicht</translation>
    </message>
    <message>
        <source>模板背景可编辑</source>
        <translation>Vorlagenhintergrund bearbeitbar</translation>
    </message>
    <message>
        <source>模板背景不可编辑</source>
        <translation>Vorlagenhintergrund fest</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Keine Vorlagen</translation>
    </message>
    <message>
        <source>输入名称或尺寸</source>
        <translation>Name oder Größe</translation>
    </message>
    <message>
        <source>毫米(mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>英寸(in)</source>
        <translation>Zoll (in)</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Das Netzwerk ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>模板下载失败</source>
        <translation>Die Vorlage konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Etikettenname</translation>
    </message>
    <message>
        <source>预设尺寸和模板需要配置在线服务</source>
        <translation>Vorgegebene Größen und Vorlagen benötigen den Online-Dienst, der nicht eingerichtet ist.</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>物流</source>
        <translation>Logistik</translation>
    </message>
    <message>
        <source>价签</source>
        <translation>Preisschilder</translation>
    </message>
</context>
</TS>
