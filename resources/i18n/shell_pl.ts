<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source> 文件 </source>
        <translation>Plik</translation>
    </message>
    <message>
        <source> 编辑 </source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source> 帮助 </source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>导入PDF</source>
        <translation>Importuj PDF</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>首选项</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>退出 Tabrino</source>
        <translation>Zakończ Tabrino</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>删除对象</source>
        <translation>Usuń obiekty</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>适应设计区域</source>
        <translation>Dopasuj do obszaru projektu</translation>
    </message>
    <message>
        <source>标尺和引导线</source>
        <translation>Linijki i prowadnice</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Pokaż linijki</translation>
    </message>
    <message>
        <source>显示引导线</source>
        <translation>Pokaż prowadnice</translation>
    </message>
    <message>
        <source>度量单位</source>
        <translation>Jednostki miary</translation>
    </message>
    <message>
        <source>英制（英寸）</source>
        <translation>Imperialne (cale)</translation>
    </message>
    <message>
        <source>公制（毫米）</source>
        <translation>Metryczne (milimetry)</translation>
    </message>
    <message>
        <source>帮助内容</source>
        <translation>Spis treści pomocy</translation>
    </message>
    <message>
        <source>使用技巧</source>
        <translation>Przydatne wskazówki</translation>
    </message>
    <message>
        <source>新标签</source>
        <translation>Nowa etykieta</translation>
    </message>
    <message>
        <source>设计标签</source>
        <translation>Projektowanie etykiet</translation>
    </message>
    <message>
        <source>产品说明书</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>教程视频</source>
        <translation>Filmy instruktażowe</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Importuj dane</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Aktualizacja oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Prześlij opinię</translation>
    </message>
    <message>
        <source>关于 Tabrino</source>
        <translation>O programie Tabrino</translation>
    </message>
    <message>
        <source>该文件不是标签文件</source>
        <translation>Ten plik nie jest plikiem etykiety.</translation>
    </message>
    <message>
        <source>打开截图权限</source>
        <translation>Zezwól na zrzuty ekranu</translation>
    </message>
    <message>
        <source>此桌面（Wayland）不允许Tabrino截取屏幕。请在桌面的隐私或屏幕共享设置中允许Tabrino截图，或改用X11会话登录。</source>
        <translation>Ten pulpit (Wayland) nie pozwala Tabrino przechwytywać ekranu. Zezwól Tabrino na zrzuty ekranu w ustawieniach prywatności lub udostępniania ekranu pulpitu albo zaloguj się do sesji X11.</translation>
    </message>
    <message>
        <source>选择要导入的数据</source>
        <translation>Wybierz dane do zaimportowania</translation>
    </message>
    <message>
        <source>列%1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>部分元素未打开</source>
        <translation>Niektóre elementy nie zostały otwarte</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个原样保留，保存时一并写回。</source>
        <translation>Ta etykieta ma więcej elementów niż %1. Wyświetlane jest tylko pierwszych %1; pozostałe (%2) są zachowane bez zmian i zostaną zapisane razem z etykietą.</translation>
    </message>
    <message>
        <source>此标签的元素超过%1个，只显示前%1个；其余%2个未读取，请另存为新文件，原文件保持不变。</source>
        <translation>Ta etykieta ma więcej elementów niż %1. Wyświetlane jest tylko pierwszych %1; pozostałe (%2) nie zostały odczytane. Zapisz etykietę pod nową nazwą, aby zostały zachowane w pliku oryginalnym.</translation>
    </message>
</context>
</TS>
