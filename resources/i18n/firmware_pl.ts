<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>检测到新的打印机程序，是否立即更新？</source>
        <translation>Dostępne jest nowe oprogramowanie drukarki. Zaktualizować teraz?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>更新中...</source>
        <translation>Aktualizowanie...</translation>
    </message>
    <message>
        <source>更新过程中:</source>
        <translation>Podczas aktualizacji:</translation>
    </message>
    <message>
        <source>请勿断开与打印机的连接</source>
        <translation>Nie odłączaj drukarki</translation>
    </message>
    <message>
        <source>请勿断开打印机的电源</source>
        <translation>Nie wyłączaj drukarki</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>重新更新</source>
        <translation>Aktualizuj ponownie</translation>
    </message>
    <message>
        <source>联系管理员</source>
        <translation>Skontaktuj się z administratorem</translation>
    </message>
    <message>
        <source>当前打印机程序已是最新版本</source>
        <translation>Oprogramowanie drukarki jest aktualne</translation>
    </message>
    <message>
        <source>更新失败,请勿开盖</source>
        <translation>Aktualizacja nie powiodła się. Nie otwieraj pokrywy.</translation>
    </message>
    <message>
        <source>更新失败,缺纸</source>
        <translation>Aktualizacja nie powiodła się. Brak papieru.</translation>
    </message>
    <message>
        <source>更新失败，请重启打印机</source>
        <translation>Aktualizacja nie powiodła się. Uruchom ponownie drukarkę.</translation>
    </message>
    <message>
        <source>请重新插拔电源线并重启打印机</source>
        <translation>Odłącz kabel zasilający, podłącz go ponownie i uruchom ponownie drukarkę.</translation>
    </message>
    <message>
        <source>固件升级需要连接打印机</source>
        <translation>Nie podłączono drukarki. Podłącz drukarkę, aby zaktualizować jej oprogramowanie.</translation>
    </message>
</context>
</TS>
