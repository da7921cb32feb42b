<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择标签模式</source>
        <translation>Vyberte typ štítku</translation>
    </message>
    <message>
        <source>新建间隙纸</source>
        <translation>Nový štítek s mezerou</translation>
    </message>
    <message>
        <source>新建连续纸</source>
        <translation>Nový nekonečný štítek</translation>
    </message>
    <message>
        <source>新建多列/多行标签</source>
        <translation>Nový štítek ve více řadách / sloupcích</translation>
    </message>
    <message>
        <source>新建黑标纸</source>
        <translation>Nový štítek s černou značkou</translation>
    </message>
    <message>
        <source>请选择标签形状</source>
        <translation>Vyberte tvar štítku</translation>
    </message>
    <message>
        <source>方形</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Zaoblený obdélník</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Orientace</translation>
    </message>
    <message>
        <source>旋转180打印</source>
        <translation>Tisknout otočené o 180°</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>选择标签格式导向</source>
        <translation>Nový štítek</translation>
    </message>
    <message>
        <source>选择标签格式向导</source>
        <translation>Nový štítek</translation>
    </message>
    <message>
        <source>选择系统内定尺寸标签</source>
        <translation>Vyberte předvolenou velikost štítku</translation>
    </message>
    <message>
        <source>多列/多行标签即将推出</source>
        <translation>Štítky ve více řadách a sloupcích budou brzy k dispozici.</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Tiskárna</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>Typ štítku</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>标准视图</source>
        <translation>Standardní zobrazení</translation>
    </message>
    <message>
        <source>横向视图</source>
        <translation>Zobrazení na šířku</translation>
    </message>
    <message>
        <source>模板背景可编辑</source>
        <translation>Pozadí šablony lze upravit</translation>
    </message>
    <message>
        <source>模板背景不可编辑</source>
        <translation>Pozadí šablony je pevné</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Prázdný</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Žádné šablony</translation>
    </message>
    <message>
        <source>输入名称或尺寸</source>
        <translation>Název nebo velikost</translation>
    </message>
    <message>
        <source>毫米(mm)</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>英寸(in)</source>
        <translation>palce</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Síť není dostupná.</translation>
    </message>
    <message>
        <source>模板下载失败</source>
        <translation>Šablonu se nepodařilo stáhnout.</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Název štítku</translation>
    </message>
    <message>
        <source>预设尺寸和模板需要配置在线服务</source>
        <translation>Přednastavené velikosti a šablony potřebují online službu, která není nastavena.</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>物流</source>
        <translation>Logistika</translation>
    </message>
    <message>
        <source>价签</source>
        <translation>Cenovky</translation>
    </message>
</context>
</TS>
