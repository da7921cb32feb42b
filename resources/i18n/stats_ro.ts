<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>有新版本等待您的更新，是否现在更新</source>
        <translation>Este disponibilă o versiune nouă. Doriți să actualizați acum?</translation>
    </message>
    <message>
        <source>发送匿名使用统计，帮助改进本程序</source>
        <translation>Trimite statistici anonime de utilizare pentru a ajuta la îmbunătățirea programului</translation>
    </message>
</context>
</TS>
