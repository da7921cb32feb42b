<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择需要连接的打印机</source>
        <translation>Escolha a impressora a ligar</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权</source>
        <translation>O Tabrino não pode utilizar o Bluetooth. Verifique se o serviço Bluetooth (BlueZ) está em execução e se o seu utilizador o pode utilizar (em muitos sistemas: membro do grupo «bluetooth»).</translation>
    </message>
    <message>
        <source>蓝牙没有开启，在设置中打开蓝牙</source>
        <translation>O Bluetooth está desligado. Ative-o nas definições do sistema e tente novamente.</translation>
    </message>
    <message>
        <source>打印机通讯错误，请重启打印机</source>
        <translation>A impressora não responde corretamente. Reinicie a impressora.</translation>
    </message>
    <message>
        <source>烧录失败</source>
        <translation>A atualização do firmware falhou.</translation>
    </message>
    <message>
        <source>烧录成功</source>
        <translation>O firmware foi atualizado.</translation>
    </message>
    <message>
        <source>打印机重启中...</source>
        <translation>A reiniciar a impressora...</translation>
    </message>
</context>
</TS>
