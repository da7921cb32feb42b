<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择需要连接的打印机</source>
        <translation>Выберите принтер для подключения</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权</source>
        <translation>Tabrino не может использовать Bluetooth. Убедитесь, что служба Bluetooth (BlueZ) запущена и у вашего пользователя есть к ней доступ (во многих системах — членство в группе «bluetooth»).</translation>
    </message>
    <message>
        <source>蓝牙没有开启，在设置中打开蓝牙</source>
        <translation>Bluetooth выключен. Включите его в параметрах системы и повторите попытку.</translation>
    </message>
    <message>
        <source>打印机通讯错误，请重启打印机</source>
        <translation>Принтер отвечает неправильно. Перезапустите принтер.</translation>
    </message>
    <message>
        <source>烧录失败</source>
        <translation>Не удалось обновить прошивку.</translation>
    </message>
    <message>
        <source>烧录成功</source>
        <translation>Прошивка обновлена.</translation>
    </message>
    <message>
        <source>打印机重启中...</source>
        <translation>Перезапуск принтера...</translation>
    </message>
</context>
</TS>
