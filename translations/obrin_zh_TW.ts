<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>obrin::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下個月</translation>
    </message>
</context>
<context>
    <name>obrin::TForm1</name>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>One year back</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>One year on</source>
        <translation>下一年</translation>
    </message>
</context>
</TS>
