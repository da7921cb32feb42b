<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Localizable</name>
    <message>
        <source>短日期格式</source>
        <translation>Short date format</translation>
    </message>
    <message>
        <source>长日期格式</source>
        <translation>Long date format</translation>
    </message>
    <message>
        <source>短时间格式</source>
        <translation>Short time format</translation>
    </message>
    <message>
        <source>长时间格式</source>
        <translation>Long time format</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>选择今天</source>
        <translation>Select today</translation>
    </message>
    <message>
        <source>添加前缀</source>
        <translation>Add prefix</translation>
    </message>
    <message>
        <source>添加后缀</source>
        <translation>Add suffix</translation>
    </message>
    <message>
        <source>自定义日期时间格式</source>
        <translation>Custom date/time format</translation>
    </message>
    <message>
        <source>无法识别此日期时间格式</source>
        <translation>This date/time format cannot be used</translation>
    </message>
    <message>
        <source>选择日期</source>
        <translation>Choose a date</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <source>上一月</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>下一月</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>Next year</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>We</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>小时列</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>分钟列</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>秒列</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>显示日期</source>
        <translation>Show date</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>Show time</translation>
    </message>
    <message>
        <source>修改日期时间</source>
        <translation>Set date and time</translation>
    </message>
</context>
</TS>
