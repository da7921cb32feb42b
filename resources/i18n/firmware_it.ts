<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>检测到新的打印机程序，是否立即更新？</source>
        <translation>È disponibile un nuovo firmware per la stampante. Aggiornare ora?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>更新中...</source>
        <translation>Aggiornamento...</translation>
    </message>
    <message>
        <source>更新过程中:</source>
        <translation>Durante l'aggiornamento:</translation>
    </message>
    <message>
        <source>请勿断开与打印机的连接</source>
        <translation>Non scollegare la stampante</translation>
    </message>
    <message>
        <source>请勿断开打印机的电源</source>
        <translation>Non spegnere la stampante</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>重新更新</source>
        <translation>Aggiorna di nuovo</translation>
    </message>
    <message>
        <source>联系管理员</source>
        <translation>Contatta l'amministratore</translation>
    </message>
    <message>
        <source>当前打印机程序已是最新版本</source>
        <translation>Il firmware della stampante è aggiornato</translation>
    </message>
    <message>
        <source>更新失败,请勿开盖</source>
        <translation>Aggiornamento non riuscito. Non aprire il coperchio.</translation>
    </message>
    <message>
        <source>更新失败,缺纸</source>
        <translation>Aggiornamento non riuscito. Carta esaurita.</translation>
    </message>
    <message>
        <source>更新失败，请重启打印机</source>
        <translation>Aggiornamento non riuscito. Riavvia la stampante.</translation>
    </message>
    <message>
        <source>请重新插拔电源线并重启打印机</source>
        <translation>Scollega il cavo di alimentazione, ricollegalo e riavvia la stampante.</translation>
    </message>
    <message>
        <source>固件升级需要连接打印机</source>
        <translation>Nessuna stampante collegata. Collegare la stampante per aggiornarne il firmware.</translation>
    </message>
</context>
</TS>
