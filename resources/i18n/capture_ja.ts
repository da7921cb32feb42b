<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>插入</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>无法截取屏幕。</source>
        <translation>画面をキャプチャできませんでした。</translation>
    </message>
    <message>
        <source>拖动鼠标选择区域，回车或双击插入，Esc取消</source>
        <translation>ドラッグして範囲を選択します。Enter キーまたはダブルクリックで挿入、Esc でキャンセルします。</translation>
    </message>
</context>
</TS>
