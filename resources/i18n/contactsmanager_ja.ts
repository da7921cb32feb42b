<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>列表</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>删除“</source>
        <translation>リスト「</translation>
    </message>
    <message>
        <source>”列表</source>
        <translation>」を削除</translation>
    </message>
    <message>
        <source>是否确定删除“</source>
        <translation>リスト「</translation>
    </message>
    <message>
        <source>”列表？</source>
        <translation>」を削除してもよろしいですか？</translation>
    </message>
    <message numerus="yes">
        <source>%n个联系人</source>
        <translation>
            <numerusform>%n 件の連絡先</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已选择 %n 个</source>
        <translation>
            <numerusform>選択済み: %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>删除所选的联系人</source>
        <translation>選択した連絡先を削除</translation>
    </message>
    <message>
        <source>是否确定删除所选联系人？</source>
        <translation>選択した連絡先を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>添加到列表</source>
        <translation>リストに追加</translation>
    </message>
    <message>
        <source>第%d个联系人</source>
        <translation>%d 件の連絡先</translation>
    </message>
    <message>
        <source>已选择%d项。</source>
        <translation>%d 件を選択しました。</translation>
    </message>
    <message>
        <source>还没有联系人列表：请在列表菜单中选择“%1”。</source>
        <translation>連絡先リストはまだありません。リストメニューで「%1」を選んでください。</translation>
    </message>
    <message>
        <source>未配置在线服务，联系人列表只保存在本机：请在列表菜单中选择“%1”。</source>
        <translation>オンラインサービスが設定されていないため、連絡先リストはこのコンピューターにのみ保存されます。リストメニューで「%1」を選んでください。</translation>
    </message>
</context>
</TS>
