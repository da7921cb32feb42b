<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>设置该程序语言，更改后，需要重启该应用程序</source>
        <translation>Define el idioma del programa. Tras un cambio, es necesario reiniciar el programa.</translation>
    </message>
    <message>
        <source>新的语言将在重新启动该应用程序后生效。</source>
        <translation>El nuevo idioma se aplicará al reiniciar el programa.</translation>
    </message>
    <message>
        <source>Tabrino 版权所有，保留所有权利。</source>
        <translation>Copyright © Tabrino. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>新的语言在重新启动后生效。“确定”立即重新启动 Tabrino，“取消”则在下次启动时生效。</source>
        <translation>El nuevo idioma se usa tras reiniciar. Aceptar reinicia Tabrino ahora; Cancelar mantiene el idioma actual hasta el próximo inicio.</translation>
    </message>
</context>
</TS>
