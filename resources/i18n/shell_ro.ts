<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source> 文件 </source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source> 编辑 </source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source> 帮助 </source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvează ca</translation>
    </message>
    <message>
        <source>导入PDF</source>
        <translation>Importă PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>首选项</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>退出 Tabrino</source>
        <translation>Ieși din Tabrino</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Refă</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Taie</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>删除对象</source>
        <translation>Șterge obiectele</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Mărește</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Micșorează</translation>
    </message>
    <message>
        <source>适应设计区域</source>
        <translation>Potrivește în zona de proiectare</translation>
    </message>
    <message>
        <source>标尺和引导线</source>
        <translation>Rigle și ghidaje</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Afișează riglele</translation>
    </message>
    <message>
        <source>显示引导线</source>
        <translation>Afișează ghidajele</translation>
    </message>
    <message>
        <source>度量单位</source>
        <translation>Unități de măsură</translation>
    </message>
    <message>
        <source>英制（英寸）</source>
        <translation>Imperial (inchi)</translation>
    </message>
    <message>
        <source>公制（毫米）</source>
        <translation>Metric (milimetri)</translation>
    </message>
    <message>
        <source>帮助内容</source>
        <translation>Cuprinsul ajutorului</translation>
    </message>
    <message>
        <source>使用技巧</source>
        <translation>Sfaturi rapide</translation>
    </message>
    <message>
        <source>新标签</source>
        <translation>Etichetă nouă</translation>
    </message>
    <message>
        <source>设计标签</source>
        <translation>Proiectează etichete</translation>
    </message>
    <message>
        <source>产品说明书</source>
        <translation>Ghidul utilizatorului</translation>
    </message>
    <message>
        <source>教程视频</source>
        <translation>Tutoriale video</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importă date</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Sugestii</translation>
    </message>
    <message>
        <source>关于 Tabrino</source>
        <translation>Despre Tabrino</translation>
    </message>
    <message>
        <source>该文件不是标签文件</source>
        <translation>Acest fișier nu este un fișier de etichetă.</translation>
    </message>
    <message>
        <source>打开截图权限</source>
        <translation>Permite captura de ecran</translation>
    </message>
    <message>
        <source>此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。</source>
        <translation>Acest desktop (Wayland) nu îi permite lui Tabrino să captureze ecranul. Permiteți capturile de ecran pentru Tabrino din setările de confidențialitate sau de partajare a ecranului ale desktopului ori autentificați-vă într-o sesiune X11.</translation>
    </message>
    <message>
        <source>选择要导入的数据</source>
        <translation>Alegeți datele de importat</translation>
    </message>
    <message>
        <source>列%1</source>
        <translation>Coloana %1</translation>
    </message>
    <message>
        <source>部分元素未打开</source>
        <translation>Unele elemente nu au fost deschise</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个原样保留，保存时一并写回。</source>
        <translation>Această etichetă are mai mult de %1 elemente. Sunt afișate doar primele %1; celelalte %2 sunt păstrate neschimbate și salvate împreună cu eticheta.</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个未读取，请另存为新文件，原文件保持不变。</source>
        <translation>Această etichetă are mai mult de %1 elemente. Sunt afișate doar primele %1; celelalte %2 nu au fost citite. Salvați eticheta cu un nume nou, astfel încât fișierul original să le păstreze.</translation>
    </message>
</context>
</TS>
