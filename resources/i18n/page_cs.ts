<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>图像</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Tvar</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Tabulka</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Počítadlo</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Ohraničení</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>图标库暂不可用</source>
        <translation>Knihovna ikon zatím není k dispozici.</translation>
    </message>
    <message>
        <source>图片无法读取</source>
        <translation>Obrázek nelze přečíst.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否保存当前文件 ?</source>
        <translation>Uložit aktuální soubor?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Neukládat</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Odstranit řádek</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Odstranit sloupec</translation>
    </message>
    <message>
        <source>上方插入行</source>
        <translation>Vložit řádek nad</translation>
    </message>
    <message>
        <source>左侧插入列</source>
        <translation>Vložit sloupec vlevo</translation>
    </message>
    <message>
        <source>合并单元格</source>
        <translation>Sloučit buňky</translation>
    </message>
    <message>
        <source>拆分单元格</source>
        <translation>Rozdělit buňky</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Seskupit</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Zrušit seskupení</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Zarovnat vlevo</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Zarovnat na střed</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Zarovnat vpravo</translation>
    </message>
    <message>
        <source>顶端</source>
        <translation>Zarovnat nahoru</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Zarovnat svisle na střed</translation>
    </message>
    <message>
        <source>底端</source>
        <translation>Zarovnat dolů</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Rozmístit vodorovně</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Rozmístit svisle</translation>
    </message>
    <message>
        <source>对齐到标签</source>
        <translation>Zarovnat ke štítku</translation>
    </message>
    <message>
        <source>对齐对象</source>
        <translation>Zarovnat objekty</translation>
    </message>
    <message>
        <source>排列</source>
        <translation>Uspořádat</translation>
    </message>
    <message>
        <source>前置</source>
        <translation>Přenést blíž</translation>
    </message>
    <message>
        <source>后置</source>
        <translation>Odsunout dál</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>Přenést do popředí</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>Odsunout do pozadí</translation>
    </message>
    <message>
        <source>新建%1(Command+N)</source>
        <translation>Nový%1(Ctrl+N)</translation>
    </message>
    <message>
        <source>打开%1(Command+O)</source>
        <translation>Otevřít%1(Ctrl+O)</translation>
    </message>
    <message>
        <source>保存%1(Command+S)</source>
        <translation>Uložit%1(Ctrl+S)</translation>
    </message>
    <message>
        <source>撤销%1(Command+Z)</source>
        <translation>Zpět%1(Ctrl+Z)</translation>
    </message>
    <message>
        <source>恢复%1(Command+Y)</source>
        <translation>Znovu%1(Ctrl+Y)</translation>
    </message>
    <message>
        <source>适应设计区域%1(Command+0)</source>
        <translation>Přizpůsobit oblasti návrhu%1(Ctrl+0)</translation>
    </message>
    <message>
        <source>100% (Command +  l)</source>
        <translation>100% (Ctrl+1)</translation>
    </message>
    <message>
        <source>查看数据</source>
        <translation>Zobrazit data</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Osnova</translation>
    </message>
    <message>
        <source>出纸方向</source>
        <translation>Směr výstupu</translation>
    </message>
    <message>
        <source>封面保存失败</source>
        <translation>Obálku se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export se nezdařil.</translation>
    </message>
</context>
</TS>
