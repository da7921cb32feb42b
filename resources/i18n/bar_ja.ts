<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>已断开连接</source>
        <translation>切断済み</translation>
    </message>
    <message>
        <source>请安装驱动/连接打印机...</source>
        <translation>ドライバーをインストール / プリンターを接続...</translation>
    </message>
    <message>
        <source>选择打印机</source>
        <translation>プリンターを選択</translation>
    </message>
    <message>
        <source>1 个标签</source>
        <translation>1 枚のラベル</translation>
    </message>
    <message>
        <source>个标签</source>
        <translation>枚のラベル</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>蓝牙设备列表</source>
        <translation>Bluetooth プリンター</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>正在裁剪...</source>
        <translation>トリミング中...</translation>
    </message>
    <message>
        <source>正在加载中...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>新建标签样式不适配5ZL和527，是否打印?</source>
        <translation>このラベルサイズは 5ZL と 527 に合わない可能性があります。印刷しますか？</translation>
    </message>
    <message>
        <source>当前标签样式不适配557，是否打印？</source>
        <translation>このラベルは 557 に対応していません（ブラックマーク紙のみ）。印刷しますか？</translation>
    </message>
    <message>
        <source>用户打印机与编辑页面不一致 点击确认切换</source>
        <translation>プリンターにセットされているラベルがこのラベルと異なります。「OK」をクリックすると切り替わります。</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再显示</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>自定义标签</source>
        <translation>カスタムラベル</translation>
    </message>
    <message>
        <source>未连接打印机：请通过USB或蓝牙连接</source>
        <translation>プリンターがありません：USBまたはBluetoothで接続してください</translation>
    </message>
    <message>
        <source>未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。</source>
        <translation>プリンターが接続されていません。USBケーブルでラベルプリンターを接続するか、プリンター一覧の横のBluetoothボタンで接続してから、もう一度印刷してください。</translation>
    </message>
</context>
</TS>
