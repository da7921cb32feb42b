<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>语言</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>设置该程序语言，更改后，需要重启该应用程序</source>
        <translation>プログラムの言語を設定します。変更後はプログラムの再起動が必要です。</translation>
    </message>
    <message>
        <source>新的语言将在重新启动该应用程序后生效。</source>
        <translation>新しい言語はプログラムの再起動後に反映されます。</translation>
    </message>
    <message>
        <source>Tabrino 版权所有，保留所有权利。</source>
        <translation>Copyright © Tabrino. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <source>新的语言在重新启动后生效。“确定”立即重新启动 Tabrino，“取消”则在下次启动时生效。</source>
        <translation>新しい言語は再起動後に使われます。「OK」で今すぐTabrinoを再起動します。「キャンセル」では次回の起動まで現在の言語のままです。</translation>
    </message>
</context>
</TS>
