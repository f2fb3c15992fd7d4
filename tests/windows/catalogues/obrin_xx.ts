<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx" sourcelanguage="en">
<context>
    <name>obrin::MonthCalendar</name>
    <message>
        <source>Year</source>
        <translation>Another context's</translation>
    </message>
</context>
<context>
    <name>obrin::TForm1</name>
    <message>
        <source>Year</source>
        <comment>disambiguated: another text</comment>
        <translation>Disambiguated</translation>
    </message>
    <message numerus="yes">
        <source>Year</source>
        <translation>
            <numerusform>Counted</numerusform>
        </translation>
    </message>
    <message>
        <source>Year</source>
        <translatorcomment>every entity, and what C++ escapes: ? \ @</translatorcomment>
        <translation>&quot;J&amp;r&lt;&gt;&apos;&#xa0;&#8364;&#x1F600;?\@</translation>
    </message>
    <message>
        <source>One year back</source>
        <translation type="unfinished">Not yet</translation>
    </message>
    <message>
        <source>One year on</source>
        <translation type="vanished">Gone</translation>
    </message>
    <message>
        <source>One year on</source>
        <translation>Ä year on</translation>
    </message>
</context>
</TS>
