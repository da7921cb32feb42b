<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source> 文件 </source>
        <translation>File</translation>
    </message>
    <message>
        <source> 编辑 </source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source> 帮助 </source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>导入PDF</source>
        <translation>Importa PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>首选项</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>退出 Tabrino</source>
        <translation>Esci da Tabrino</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>删除对象</source>
        <translation>Elimina oggetti</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>适应设计区域</source>
        <translation>Adatta all'area di progettazione</translation>
    </message>
    <message>
        <source>标尺和引导线</source>
        <translation>Righelli e guide</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Mostra righelli</translation>
    </message>
    <message>
        <source>显示引导线</source>
        <translation>Mostra guide</translation>
    </message>
    <message>
        <source>度量单位</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>英制（英寸）</source>
        <translation>Imperiale (pollici)</translation>
    </message>
    <message>
        <source>公制（毫米）</source>
        <translation>Metrico (millimetri)</translation>
    </message>
    <message>
        <source>帮助内容</source>
        <translation>Sommario della guida</translation>
    </message>
    <message>
        <source>使用技巧</source>
        <translation>Suggerimenti rapidi</translation>
    </message>
    <message>
        <source>新标签</source>
        <translation>Nuova etichetta</translation>
    </message>
    <message>
        <source>设计标签</source>
        <translation>Progetta etichette</translation>
    </message>
    <message>
        <source>产品说明书</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>教程视频</source>
        <translation>Video tutorial</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importa dati</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>关于 Tabrino</source>
        <translation>Informazioni su Tabrino</translation>
    </message>
    <message>
        <source>该文件不是标签文件</source>
        <translation>Questo file non è un file di etichetta.</translation>
    </message>
    <message>
        <source>打开截图权限</source>
        <translation>Consenti cattura schermo</translation>
    </message>
    <message>
        <source>此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。</source>
        <translation>Questo desktop (Wayland) non consente a Tabrino di catturare lo schermo. Consenti le schermate a Tabrino nelle impostazioni di privacy o di condivisione dello schermo del desktop, oppure accedi con una sessione X11.</translation>
    </message>
    <message>
        <source>选择要导入的数据</source>
        <translation>Scegli i dati da importare</translation>
    </message>
    <message>
        <source>列%1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>部分元素未打开</source>
        <translation>Alcuni elementi non sono stati aperti</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个原样保留，保存时一并写回。</source>
        <translation>Questa etichetta contiene più di %1 elementi. Vengono mostrati solo i primi %1; gli altri %2 restano invariati e vengono salvati con l'etichetta.</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个未读取，请另存为新文件，原文件保持不变。</source>
        <translation>Questa etichetta contiene più di %1 elementi. Vengono mostrati solo i primi %1; gli altri %2 non sono stati letti. Salva l'etichetta con un nuovo nome in modo che il file originale li conservi.</translation>
    </message>
</context>
</TS>
