<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择标签模式</source>
        <translation>Alegeți tipul de etichetă</translation>
    </message>
    <message>
        <source>新建间隙纸</source>
        <translation>Etichetă nouă cu spațiere</translation>
    </message>
    <message>
        <source>新建连续纸</source>
        <translation>Etichetă nouă continuă</translation>
    </message>
    <message>
        <source>新建多列/多行标签</source>
        <translation>Etichetă nouă cu mai multe rânduri / coloane</translation>
    </message>
    <message>
        <source>新建黑标纸</source>
        <translation>Etichetă nouă cu marcaj negru</translation>
    </message>
    <message>
        <source>请选择标签形状</source>
        <translation>Alegeți forma etichetei</translation>
    </message>
    <message>
        <source>方形</source>
        <translation>Dreptunghi</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Dreptunghi rotunjit</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipsă</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cerc</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Lățime</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Înălțime</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diametru</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direcție</translation>
    </message>
    <message>
        <source>旋转180打印</source>
        <translation>Imprimă rotit la 180°</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>选择标签格式导向</source>
        <translation>Etichetă nouă</translation>
    </message>
    <message>
        <source>选择标签格式向导</source>
        <translation>Etichetă nouă</translation>
    </message>
    <message>
        <source>选择系统内定尺寸标签</source>
        <translation>Alegeți o dimensiune de etichetă predefinită</translation>
    </message>
    <message>
        <source>多列/多行标签即将推出</source>
        <translation>Etichetele cu mai multe rânduri și coloane vor fi disponibile în curând.</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Imprimantă</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>Tip de etichetă</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>标准视图</source>
        <translation>Vizualizare standard</translation>
    </message>
    <message>
        <source>横向视图</source>
        <translation>Vizualizare peisaj</translation>
    </message>
    <message>
        <source>模板背景可编辑</source>
        <translation>Fundal șablon editabil</translation>
    </message>
    <message>
        <source>模板背景不可编辑</source>
        <translation>Fundal șablon fix</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Niciun șablon</translation>
    </message>
    <message>
        <source>输入名称或尺寸</source>
        <translation>Nume sau dimensiune</translation>
    </message>
    <message>
        <source>毫米(mm)</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>英寸(in)</source>
        <translation>inchi</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Rețeaua nu este disponibilă.</translation>
    </message>
    <message>
        <source>模板下载失败</source>
        <translation>Șablonul nu a putut fi descărcat.</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Nume etichetă</translation>
    </message>
    <message>
        <source>预设尺寸和模板需要配置在线服务</source>
        <translation>Dimensiunile predefinite și șabloanele au nevoie de serviciul online, care nu este configurat.</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>物流</source>
        <translation>Logistică</translation>
    </message>
    <message>
        <source>价签</source>
        <translation>Etichete de preț</translation>
    </message>
</context>
</TS>
