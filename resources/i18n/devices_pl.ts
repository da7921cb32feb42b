<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择需要连接的打印机</source>
        <translation>Wybierz drukarkę do połączenia</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权</source>
        <translation>Tabrino nie może używać Bluetooth. Sprawdź, czy usługa Bluetooth (BlueZ) działa i czy Twój użytkownik ma do niej dostęp (w wielu systemach: członkostwo w grupie „bluetooth”).</translation>
    </message>
    <message>
        <source>蓝牙没有开启，在设置中打开蓝牙</source>
        <translation>Bluetooth jest wyłączony. Włącz go w ustawieniach systemu i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>打印机通讯错误，请重启打印机</source>
        <translation>Drukarka nie odpowiada prawidłowo. Uruchom ją ponownie.</translation>
    </message>
    <message>
        <source>烧录失败</source>
        <translation>Aktualizacja oprogramowania sprzętowego nie powiodła się.</translation>
    </message>
    <message>
        <source>烧录成功</source>
        <translation>Oprogramowanie sprzętowe zostało zaktualizowane.</translation>
    </message>
    <message>
        <source>打印机重启中...</source>
        <translation>Ponowne uruchamianie drukarki...</translation>
    </message>
</context>
</TS>
