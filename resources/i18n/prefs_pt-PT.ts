<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>设置该程序语言，更改后，需要重启该应用程序</source>
        <translation>Define o idioma do programa. Após uma alteração, é necessário reiniciar o programa.</translation>
    </message>
    <message>
        <source>新的语言将在重新启动该应用程序后生效。</source>
        <translation>O novo idioma será aplicado quando o programa for reiniciado.</translation>
    </message>
    <message>
        <source>Tabrino 版权所有，保留所有权利。</source>
        <translation>Copyright © Tabrino. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>新的语言在重新启动后生效。“确定”立即重新启动 Tabrino，“取消”则在下次启动时生效。</source>
        <translation>O novo idioma aplica-se após reiniciar. OK reinicia o Tabrino agora; Cancelar mantém o idioma atual até ao próximo arranque.</translation>
    </message>
</context>
</TS>
