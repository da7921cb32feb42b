<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>模板</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>欢迎使用 Tabrino</source>
        <translation>Tabrino へようこそ</translation>
    </message>
    <message>
        <source>最近使用项</source>
        <translation>最近使った項目</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>開けませんでした</translation>
    </message>
    <message>
        <source>文件已经损坏</source>
        <translation>ファイルが破損しています。</translation>
    </message>
    <message>
        <source>文件已经被删除或者移动到其他文件夹</source>
        <translation>ファイルは削除されたか、別のフォルダーに移動されました。</translation>
    </message>
    <message>
        <source>该功能不提供给557使用</source>
        <translation>この機能は 557 では利用できません。</translation>
    </message>
</context>
</TS>
