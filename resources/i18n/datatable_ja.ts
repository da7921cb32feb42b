<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>在当前表格中插入一行</source>
        <translation>表に行を挿入</translation>
    </message>
    <message>
        <source>删除当前表格中选中的行</source>
        <translation>選択した行を表から削除</translation>
    </message>
    <message>
        <source>重新加载表格数据</source>
        <translation>表のデータを再読み込み</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <source>%1条记录</source>
        <translation>%1 件のレコード</translation>
    </message>
    <message>
        <source>列</source>
        <translation>列</translation>
    </message>
    <message>
        <source>下面的列表显示了你选择导入的数据。要改变选择，你必须重新导入数据。</source>
        <translation>下の一覧は、インポートするよう選択したデータです。選択を変更するには、データを再度インポートしてください。</translation>
    </message>
</context>
</TS>
