<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>未命名</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <source>工作簿受密码保护</source>
        <translation>ブックはパスワードで保護されています</translation>
    </message>
    <message>
        <source>工作簿已损坏</source>
        <translation>ブックが破損しています</translation>
    </message>
    <message>
        <source>文件不是 xls 工作簿</source>
        <translation>ファイルは xls ブックではありません</translation>
    </message>
    <message>
        <source>工作簿的格式太旧，无法读取</source>
        <translation>ブックのスプレッドシート形式が古すぎるため読み込めません</translation>
    </message>
    <message>
        <source>文件中没有工作簿</source>
        <translation>ファイルにブックがありません</translation>
    </message>
    <message>
        <source>工作簿没有工作表</source>
        <translation>ブックにシートがありません</translation>
    </message>
    <message>
        <source>工作簿的单元格太多</source>
        <translation>ブックのセルが多すぎます</translation>
    </message>
    <message>
        <source>工作簿的共享文本太多</source>
        <translation>ブックの共有文字列が多すぎます</translation>
    </message>
    <message>
        <source>文件不是 xlsx 工作簿（可能是改了扩展名的 xls 工作簿）</source>
        <translation>ファイルは xlsx ブックではありません（拡張子が変更された xls ブックの可能性があります）</translation>
    </message>
    <message>
        <source>工作簿的部件 %1 无法读取：%2</source>
        <translation>ブックのパーツ %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>压缩包中没有工作簿（不是 xlsx 文件）</source>
        <translation>パッケージにブックがありません（xlsx ファイルではありません）</translation>
    </message>
    <message>
        <source>文件大于 %1 字节</source>
        <translation>ファイルが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>无法读取此类文件（可读取 csv、txt、xls 和 xlsx）</source>
        <translation>この種類のファイルは読み込めません（csv、txt、xls、xlsx に対応）</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、UTF-16 或 GB18030 编码的文本</source>
        <translation>ファイルは UTF-8、UTF-16、GB18030 のいずれのテキストでもありません</translation>
    </message>
    <message>
        <source>文件中没有数据</source>
        <translation>ファイルにデータがありません</translation>
    </message>
    <message>
        <source>文件不是 zip 压缩包（已损坏或不是 xlsx 工作簿）</source>
        <translation>ファイルは zip パッケージではありません（破損しているか、xlsx ブックではありません）</translation>
    </message>
    <message>
        <source>zip 压缩包已损坏</source>
        <translation>zip パッケージが破損しています</translation>
    </message>
    <message>
        <source>zip 压缩包的条目太多</source>
        <translation>zip パッケージのエントリが多すぎます</translation>
    </message>
    <message>
        <source>zip 压缩包有一个损坏的条目</source>
        <translation>zip パッケージに破損したエントリがあります</translation>
    </message>
    <message>
        <source>zip 压缩包有一个指向其外部的条目（“%1”）</source>
        <translation>zip パッケージにパッケージの外を指すエントリがあります（「%1」）</translation>
    </message>
    <message>
        <source>压缩包中没有部件“%1”</source>
        <translation>パッケージにパーツ「%1」がありません</translation>
    </message>
    <message>
        <source>部件“%1”无法解压</source>
        <translation>パーツ「%1」を展開できません</translation>
    </message>
    <message>
        <source>部件“%1”已损坏</source>
        <translation>パーツ「%1」が破損しています</translation>
    </message>
    <message>
        <source>工作簿解压后的数据超出可读取的范围</source>
        <translation>ブックを展開すると、読み込める量を超えるデータになります</translation>
    </message>
    <message>
        <source>部件“%1”已损坏（校验和）</source>
        <translation>パーツ「%1」が破損しています（チェックサム）</translation>
    </message>
    <message>
        <source>部件含有文档类型声明</source>
        <translation>パーツに文書型宣言が含まれています</translation>
    </message>
    <message>
        <source>部件声明了实体</source>
        <translation>パーツがエンティティを宣言しています</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>部件不是格式正确的 XML</source>
        <translation>パーツが整形式の XML ではありません</translation>
    </message>
</context>
</TS>
