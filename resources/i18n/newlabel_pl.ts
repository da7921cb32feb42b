<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择标签模式</source>
        <translation>Wybierz typ etykiety</translation>
    </message>
    <message>
        <source>新建间隙纸</source>
        <translation>Nowa etykieta z przerwą</translation>
    </message>
    <message>
        <source>新建连续纸</source>
        <translation>Nowa etykieta ciągła</translation>
    </message>
    <message>
        <source>新建多列/多行标签</source>
        <translation>Nowa etykieta w wielu rzędach / kolumnach</translation>
    </message>
    <message>
        <source>新建黑标纸</source>
        <translation>Nowa etykieta z czarnym znacznikiem</translation>
    </message>
    <message>
        <source>请选择标签形状</source>
        <translation>Wybierz kształt etykiety</translation>
    </message>
    <message>
        <source>方形</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Średnica</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Z prawej</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>旋转180打印</source>
        <translation>Drukuj obrócone o 180°</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>选择标签格式导向</source>
        <translation>Nowa etykieta</translation>
    </message>
    <message>
        <source>选择标签格式向导</source>
        <translation>Nowa etykieta</translation>
    </message>
    <message>
        <source>选择系统内定尺寸标签</source>
        <translation>Wybierz gotowy rozmiar etykiety</translation>
    </message>
    <message>
        <source>多列/多行标签即将推出</source>
        <translation>Etykiety w wielu rzędach i kolumnach będą dostępne wkrótce.</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>标签类型</source>
        <translation>Typ etykiety</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>标准视图</source>
        <translation>Widok standardowy</translation>
    </message>
    <message>
        <source>横向视图</source>
        <translation>Widok poziomy</translation>
    </message>
    <message>
        <source>模板背景可编辑</source>
        <translation>Tło szablonu edytowalne</translation>
    </message>
    <message>
        <source>模板背景不可编辑</source>
        <translation>Tło szablonu stałe</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Pusta</translation>
    </message>
    <message>
        <source>暂无模板</source>
        <translation>Brak szablonów</translation>
    </message>
    <message>
        <source>输入名称或尺寸</source>
        <translation>Nazwa lub rozmiar</translation>
    </message>
    <message>
        <source>毫米(mm)</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>英寸(in)</source>
        <translation>cale</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Sieć jest niedostępna.</translation>
    </message>
    <message>
        <source>模板下载失败</source>
        <translation>Nie udało się pobrać szablonu.</translation>
    </message>
    <message>
        <source>标签名称</source>
        <translation>Nazwa etykiety</translation>
    </message>
    <message>
        <source>预设尺寸和模板需要配置在线服务</source>
        <translation>Gotowe rozmiary i szablony wymagają usługi online, która nie jest skonfigurowana.</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>物流</source>
        <translation>Logistyka</translation>
    </message>
    <message>
        <source>价签</source>
        <translation>Etykiety cenowe</translation>
    </message>
</context>
</TS>
