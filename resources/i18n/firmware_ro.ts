<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>检测到新的打印机程序，是否立即更新？</source>
        <translation>Este disponibil un firmware nou pentru imprimantă. Actualizați acum?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>更新中...</source>
        <translation>Se actualizează...</translation>
    </message>
    <message>
        <source>更新过程中:</source>
        <translation>În timpul actualizării:</translation>
    </message>
    <message>
        <source>请勿断开与打印机的连接</source>
        <translation>Nu deconectați imprimanta</translation>
    </message>
    <message>
        <source>请勿断开打印机的电源</source>
        <translation>Nu opriți imprimanta</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Actualizare finalizată</translation>
    </message>
    <message>
        <source>重新更新</source>
        <translation>Actualizați din nou</translation>
    </message>
    <message>
        <source>联系管理员</source>
        <translation>Contactați administratorul</translation>
    </message>
    <message>
        <source>当前打印机程序已是最新版本</source>
        <translation>Firmware-ul imprimantei este la zi</translation>
    </message>
    <message>
        <source>更新失败,请勿开盖</source>
        <translation>Actualizarea a eșuat. Nu deschideți capacul.</translation>
    </message>
    <message>
        <source>更新失败,缺纸</source>
        <translation>Actualizarea a eșuat. Nu mai este hârtie.</translation>
    </message>
    <message>
        <source>更新失败，请重启打印机</source>
        <translation>Actualizarea a eșuat. Reporniți imprimanta.</translation>
    </message>
    <message>
        <source>请重新插拔电源线并重启打印机</source>
        <translation>Scoateți cablul de alimentare, conectați-l din nou și reporniți imprimanta.</translation>
    </message>
    <message>
        <source>固件升级需要连接打印机</source>
        <translation>Nicio imprimantă conectată. Conectați imprimanta pentru a-i actualiza firmware-ul.</translation>
    </message>
</context>
</TS>
