<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>检测到新的打印机程序，是否立即更新？</source>
        <translation>Está disponível um novo firmware para a impressora. Atualizar agora?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>更新中...</source>
        <translation>A atualizar...</translation>
    </message>
    <message>
        <source>更新过程中:</source>
        <translation>Durante a atualização:</translation>
    </message>
    <message>
        <source>请勿断开与打印机的连接</source>
        <translation>Não desligue a impressora do computador</translation>
    </message>
    <message>
        <source>请勿断开打印机的电源</source>
        <translation>Não desligue a impressora da corrente</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>重新更新</source>
        <translation>Atualizar novamente</translation>
    </message>
    <message>
        <source>联系管理员</source>
        <translation>Contacte o administrador</translation>
    </message>
    <message>
        <source>当前打印机程序已是最新版本</source>
        <translation>O firmware da impressora está atualizado</translation>
    </message>
    <message>
        <source>更新失败,请勿开盖</source>
        <translation>A atualização falhou. Não abra a tampa.</translation>
    </message>
    <message>
        <source>更新失败,缺纸</source>
        <translation>A atualização falhou. Sem papel.</translation>
    </message>
    <message>
        <source>更新失败，请重启打印机</source>
        <translation>A atualização falhou. Reinicie a impressora.</translation>
    </message>
    <message>
        <source>请重新插拔电源线并重启打印机</source>
        <translation>Desligue o cabo de alimentação, volte a ligá-lo e reinicie a impressora.</translation>
    </message>
    <message>
        <source>固件升级需要连接打印机</source>
        <translation>Nenhuma impressora ligada. Ligue a impressora para atualizar o firmware.</translation>
    </message>
</context>
</TS>
