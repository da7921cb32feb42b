<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source> 文件 </source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source> 编辑 </source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source> 帮助 </source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>导入PDF</source>
        <translation>Importovat PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>首选项</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>退出 Tabrino</source>
        <translation>Ukončit Tabrino</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>删除对象</source>
        <translation>Odstranit objekty</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>适应设计区域</source>
        <translation>Přizpůsobit oblasti návrhu</translation>
    </message>
    <message>
        <source>标尺和引导线</source>
        <translation>Pravítka a vodítka</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Zobrazit pravítka</translation>
    </message>
    <message>
        <source>显示引导线</source>
        <translation>Zobrazit vodítka</translation>
    </message>
    <message>
        <source>度量单位</source>
        <translation>Měrné jednotky</translation>
    </message>
    <message>
        <source>英制（英寸）</source>
        <translation>Palcové (palce)</translation>
    </message>
    <message>
        <source>公制（毫米）</source>
        <translation>Metrické (milimetry)</translation>
    </message>
    <message>
        <source>帮助内容</source>
        <translation>Obsah nápovědy</translation>
    </message>
    <message>
        <source>使用技巧</source>
        <translation>Užitečné tipy</translation>
    </message>
    <message>
        <source>新标签</source>
        <translation>Nový štítek</translation>
    </message>
    <message>
        <source>设计标签</source>
        <translation>Navrhování štítků</translation>
    </message>
    <message>
        <source>产品说明书</source>
        <translation>Uživatelská příručka</translation>
    </message>
    <message>
        <source>教程视频</source>
        <translation>Výuková videa</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importovat data</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>关于 Tabrino</source>
        <translation>O aplikaci Tabrino</translation>
    </message>
    <message>
        <source>该文件不是标签文件</source>
        <translation>Tento soubor není soubor štítku.</translation>
    </message>
    <message>
        <source>打开截图权限</source>
        <translation>Povolit snímky obrazovky</translation>
    </message>
    <message>
        <source>此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。</source>
        <translation>Toto pracovní prostředí (Wayland) nedovoluje Tabrino pořizovat snímky obrazovky. Povolte je pro Tabrino v nastavení soukromí nebo sdílení obrazovky svého pracovního prostředí, nebo se přihlaste do relace X11.</translation>
    </message>
    <message>
        <source>选择要导入的数据</source>
        <translation>Vyberte data k importu</translation>
    </message>
    <message>
        <source>列%1</source>
        <translation>Sloupec %1</translation>
    </message>
    <message>
        <source>部分元素未打开</source>
        <translation>Některé prvky nebyly otevřeny</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个原样保留，保存时一并写回。</source>
        <translation>Tento štítek má více prvků než %1. Zobrazeno je jen prvních %1; zbývající (%2) zůstávají beze změny a uloží se zpět spolu se štítkem.</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个未读取，请另存为新文件，原文件保持不变。</source>
        <translation>Tento štítek má více prvků než %1. Zobrazeno je jen prvních %1; zbývající (%2) nebyly načteny. Uložte štítek pod novým názvem, aby v původním souboru zůstaly.</translation>
    </message>
</context>
</TS>
