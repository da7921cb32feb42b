<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>有新版本等待您的更新，是否现在更新</source>
        <translation>A new version is available. Would you like to update now?</translation>
    </message>
    <message>
        <source>发送匿名使用统计，帮助改进本程序</source>
        <translation>Send anonymous usage statistics to help improve this program</translation>
    </message>
</context>
</TS>
