<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>重新播放</source>
        <translation>もう一度再生</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>教程视频需要配置在线服务</source>
        <translation>チュートリアル動画にはオンラインサービスが必要ですが、設定されていません。</translation>
    </message>
</context>
</TS>
