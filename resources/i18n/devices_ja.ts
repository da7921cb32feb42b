<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择需要连接的打印机</source>
        <translation>接続するプリンターを選択してください</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权</source>
        <translation>Tabrino は Bluetooth を使用できません。Bluetooth サービス（BlueZ）が実行中で、お使いのユーザーに使用権限があることを確認してください（多くのシステムでは「bluetooth」グループへの所属が必要です）。</translation>
    </message>
    <message>
        <source>蓝牙没有开启，在设置中打开蓝牙</source>
        <translation>Bluetooth がオフになっています。システムの設定でオンにしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>打印机通讯错误，请重启打印机</source>
        <translation>プリンターが正しく応答しません。プリンターを再起動してください。</translation>
    </message>
    <message>
        <source>烧录失败</source>
        <translation>ファームウェアを更新できませんでした。</translation>
    </message>
    <message>
        <source>烧录成功</source>
        <translation>ファームウェアを更新しました。</translation>
    </message>
    <message>
        <source>打印机重启中...</source>
        <translation>プリンターを再起動中...</translation>
    </message>
</context>
</TS>
