<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="aa" sourcelanguage="en">
<context>
    <name>obrin::TForm1</name>
    <message>
        <source>One year on</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Two
lines</translation>
    </message>
    <message>
        <source>One year back</source>
        <translation type="unfinished"/>
    </message>
</context>
</TS>
