<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>请选择需要连接的打印机</source>
        <translation>Choisissez l'imprimante à connecter</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权</source>
        <translation>Tabrino ne peut pas utiliser le Bluetooth. Vérifiez que le service Bluetooth (BlueZ) est en cours d'exécution et que votre utilisateur est autorisé à l'utiliser (sur de nombreux systèmes : membre du groupe « bluetooth »).</translation>
    </message>
    <message>
        <source>蓝牙没有开启，在设置中打开蓝牙</source>
        <translation>Le Bluetooth est désactivé. Activez-le dans les paramètres du système et réessayez.</translation>
    </message>
    <message>
        <source>打印机通讯错误，请重启打印机</source>
        <translation>L'imprimante ne répond pas correctement. Redémarrez l'imprimante.</translation>
    </message>
    <message>
        <source>烧录失败</source>
        <translation>La mise à jour du micrologiciel a échoué.</translation>
    </message>
    <message>
        <source>烧录成功</source>
        <translation>Le micrologiciel a été mis à jour.</translation>
    </message>
    <message>
        <source>打印机重启中...</source>
        <translation>Redémarrage de l'imprimante...</translation>
    </message>
</context>
</TS>
