<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Pictogramă</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Formă</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Dată și oră</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Contor</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Chenar</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Captură de ecran</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>Biblioteca de pictograme nu este încă disponibilă.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Imaginea nu poate fi citită.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Eșec</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Salvați fișierul curent?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Nu salva</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Șterge rândul</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Șterge coloana</translation>
    </message>
    <message>
        <source>上方插入行</source>
        <translation>Inserează rând deasupra</translation>
    </message>
    <message>
        <source>左侧插入列</source>
        <translation>Inserează coloană la stânga</translation>
    </message>
    <message>
        <source>合并单元格</source>
        <translation>Îmbină celulele</translation>
    </message>
    <message>
        <source>拆分单元格</source>
        <translation>Scindează celulele</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Grupează</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Anulează gruparea</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Aliniază la stânga</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrează</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Aliniază la dreapta</translation>
    </message>
    <message>
        <source>顶端</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Centrează vertical</translation>
    </message>
    <message>
        <source>底端</source>
        <translation>Jos</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Distribuie orizontal</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Distribuie vertical</translation>
    </message>
    <message>
        <source>对齐到标签</source>
        <translation>Aliniază la etichetă</translation>
    </message>
    <message>
        <source>对齐对象</source>
        <translation>Aliniază obiectele</translation>
    </message>
    <message>
        <source>排列</source>
        <translation>Aranjare</translation>
    </message>
    <message>
        <source>前置</source>
        <translation>Adu în față</translation>
    </message>
    <message>
        <source>后置</source>
        <translation>Trimite în spate</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>Adu în prim-plan</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>Trimite în ultimul plan</translation>
    </message>
    <message>
        <source>新建%1(Command+N)</source>
        <translation>Nou%1(Ctrl+N)</translation>
    </message>
    <message>
        <source>打开%1(Command+O)</source>
        <translation>Deschide%1(Ctrl+O)</translation>
    </message>
    <message>
        <source>保存%1(Command+S)</source>
        <translation>Salvează%1(Ctrl+S)</translation>
    </message>
    <message>
        <source>撤销%1(Command+Z)</source>
        <translation>Anulează%1(Ctrl+Z)</translation>
    </message>
    <message>
        <source>恢复%1(Command+Y)</source>
        <translation>Refă%1(Ctrl+Y)</translation>
    </message>
    <message>
        <source>适应设计区域%1(Command+0)</source>
        <translation>Potrivește în zona de proiectare%1(Ctrl+0)</translation>
    </message>
    <message>
        <source>100% (Command +  l)</source>
        <translation>100% (Ctrl+1)</translation>
    </message>
    <message>
        <source>查看数据</source>
        <translation>Vezi datele</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Structură</translation>
    </message>
    <message>
        <source>出纸方向</source>
        <translation>Direcția de ieșire a hârtiei</translation>
    </message>
    <message>
        <source>封面保存失败</source>
        <translation>Imaginea de copertă nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Exportul a eșuat.</translation>
    </message>
</context>
</TS>
