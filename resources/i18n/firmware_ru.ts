<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>检测到新的打印机程序，是否立即更新？</source>
        <translation>Доступна новая прошивка принтера. Обновить сейчас?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>更新中...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>更新过程中:</source>
        <translation>Во время обновления:</translation>
    </message>
    <message>
        <source>请勿断开与打印机的连接</source>
        <translation>Не отключайте принтер</translation>
    </message>
    <message>
        <source>请勿断开打印机的电源</source>
        <translation>Не выключайте питание принтера</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Обновление завершено</translation>
    </message>
    <message>
        <source>重新更新</source>
        <translation>Обновить снова</translation>
    </message>
    <message>
        <source>联系管理员</source>
        <translation>Обратитесь к администратору</translation>
    </message>
    <message>
        <source>当前打印机程序已是最新版本</source>
        <translation>Прошивка принтера уже последней версии</translation>
    </message>
    <message>
        <source>更新失败,请勿开盖</source>
        <translation>Сбой обновления. Не открывайте крышку.</translation>
    </message>
    <message>
        <source>更新失败,缺纸</source>
        <translation>Сбой обновления. Нет бумаги.</translation>
    </message>
    <message>
        <source>更新失败，请重启打印机</source>
        <translation>Сбой обновления. Перезапустите принтер.</translation>
    </message>
    <message>
        <source>请重新插拔电源线并重启打印机</source>
        <translation>Отключите кабель питания, подключите его снова и перезапустите принтер.</translation>
    </message>
    <message>
        <source>固件升级需要连接打印机</source>
        <translation>Принтер не подключён. Подключите принтер, чтобы обновить его прошивку.</translation>
    </message>
</context>
</TS>
