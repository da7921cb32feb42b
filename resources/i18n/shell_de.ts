<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source> 文件 </source>
        <translation>Datei</translation>
    </message>
    <message>
        <source> 编辑 </source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source> 帮助 </source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>导入PDF</source>
        <translation>PDF importieren</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>首选项</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>退出 Tabrino</source>
        <translation>Tabrino beenden</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>删除对象</source>
        <translation>Objekte löschen</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>适应设计区域</source>
        <translation>An Designbereich anpassen</translation>
    </message>
    <message>
        <source>标尺和引导线</source>
        <translation>Lineale und Hilfslinien</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Lineale anzeigen</translation>
    </message>
    <message>
        <source>显示引导线</source>
        <translation>Hilfslinien anzeigen</translation>
    </message>
    <message>
        <source>度量单位</source>
        <translation>Maßeinheit</translation>
    </message>
    <message>
        <source>英制（英寸）</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>公制（毫米）</source>
        <translation>Metrisch (Millimeter)</translation>
    </message>
    <message>
        <source>帮助内容</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>使用技巧</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>新标签</source>
        <translation>Neues Etikett</translation>
    </message>
    <message>
        <source>设计标签</source>
        <translation>Etiketten gestalten</translation>
    </message>
    <message>
        <source>产品说明书</source>
        <translation>Bedienungsanleitung</translation>
    </message>
    <message>
        <source>教程视频</source>
        <translation>Video-Anleitungen</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Daten importieren</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>关于 Tabrino</source>
        <translation>Über Tabrino</translation>
    </message>
    <message>
        <source>该文件不是标签文件</source>
        <translation>Diese Datei ist keine Etikettendatei.</translation>
    </message>
    <message>
        <source>打开截图权限</source>
        <translation>Bildschirmaufnahme erlauben</translation>
    </message>
    <message>
        <source>此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。</source>
        <translation>Dieser Desktop (Wayland) erlaubt Tabrino keine Bildschirmaufnahme. Erlauben Sie Tabrino Bildschirmfotos in den Datenschutz- oder Bildschirmfreigabe-Einstellungen Ihres Desktops, oder melden Sie sich mit einer X11-Sitzung an.</translation>
    </message>
    <message>
        <source>选择要导入的数据</source>
        <translation>Daten zum Importieren wählen</translation>
    </message>
    <message>
        <source>列%1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>部分元素未打开</source>
        <translation>Einige Elemente wurden nicht geöffnet</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个原样保留，保存时一并写回。</source>
        <translation>Dieses Etikett hat mehr als %1 Elemente. Nur die ersten %1 werden angezeigt; die übrigen %2 bleiben unverändert und werden mit dem Etikett gespeichert.</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个未读取，请另存为新文件，原文件保持不变。</source>
        <translation>Dieses Etikett hat mehr als %1 Elemente. Nur die ersten %1 werden angezeigt; die übrigen %2 wurden nicht gelesen. Speichern Sie das Etikett unter einem neuen Namen, damit die Originaldatei sie behält.</translation>
    </message>
</context>
</TS>
