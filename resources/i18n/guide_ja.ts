<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>工具栏</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>对齐并排列</source>
        <translation>整列と配置</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>コントロールパネル</translation>
    </message>
    <message>
        <source>概要区</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>可以新建自定义尺寸标签或系统内定尺寸标签。</source>
        <translation>任意のサイズまたは既定のサイズでラベルを新規作成できます。</translation>
    </message>
    <message>
        <source>tabrino支持打开.kvl格式标签。</source>
        <translation>Tabrino は .kvl 形式のラベルを開けます。</translation>
    </message>
    <message>
        <source>编辑和打开PFD文档</source>
        <translation>PDF ドキュメントを開いて編集</translation>
    </message>
    <message>
        <source>一键新建、专业模板</source>
        <translation>ワンクリックで使えるプロ仕様のテンプレート</translation>
    </message>
    <message>
        <source>方便找到最近的使用过的文件，可以快速打开。</source>
        <translation>最近使ったファイルをすばやく見つけて開けます。</translation>
    </message>
    <message>
        <source>可添加文本、图像、形状、线条、边框、时间/日期、条形码、二维码或计数器对象添加到标签</source>
        <translation>テキスト、画像、図形、線、枠、日付/時刻、バーコード、QR コード、カウンターをラベルに追加できます。</translation>
    </message>
    <message>
        <source>对齐并排列对象，使其在标签上的位置更准确。</source>
        <translation>オブジェクトを整列・配置して、ラベル上の位置を正確に合わせます。</translation>
    </message>
    <message>
        <source>从电子表格导入数据，以自动创建多个标签</source>
        <translation>スプレッドシートからデータを読み込み、複数のラベルを自動で作成します。</translation>
    </message>
    <message>
        <source>该设置为单次打印标签设置，不会影响系统打印设置。</source>
        <translation>この設定は今回の印刷だけに適用され、システムの印刷設定は変わりません。</translation>
    </message>
    <message>
        <source>该区域为控制面板，可以对工具栏中对应的元素进行设置。</source>
        <translation>ここはコントロールパネルです。ツールバーで選んだ要素をここで設定します。</translation>
    </message>
    <message>
        <source>概要区中显示标签内全部元素，可以进行图层拖动以及图层锁定。</source>
        <translation>概要にはラベル内のすべての要素が表示され、レイヤーのドラッグやロックができます。</translation>
    </message>
</context>
</TS>
