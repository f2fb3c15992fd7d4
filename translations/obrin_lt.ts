<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="en">
<context>
    <name>obrin::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Month&quot;</translatorcomment>
        <translation>Mėnuo</translation>
    </message>
    <message>
        <source>Year</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Year&quot;</translatorcomment>
        <translation>Metai</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Go to Today&quot;</translatorcomment>
        <translation>Pereiti prie šiandienos</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>The line at a calendar&apos;s foot; %1 is today&apos;s date, written as the user&apos;s locale writes it.</extracomment>
        <translatorcomment>gcal: gnome-calendar 43.1, gnome-calendar.mo, &quot;Today&quot;; the colon as evo writes &quot;Categories: %s&quot; (evolution-common 3.46.4, evolution.mo)</translatorcomment>
        <translation>Šiandien: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translatorcomment>kwa: libkf5widgetsaddons-data 5.103.0, kwidgetsaddons5_qt.qm, &quot;Previous month&quot;</translatorcomment>
        <translation>Ankstesnis mėnuo</translation>
    </message>
    <message>
        <source>Next month</source>
        <translatorcomment>kwa: libkf5widgetsaddons-data 5.103.0, kwidgetsaddons5_qt.qm, &quot;Next month&quot;</translatorcomment>
        <translation>Kitas mėnuo</translation>
    </message>
</context>
<context>
    <name>obrin::TForm1</name>
    <message>
        <source>Year</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Year&quot;</translatorcomment>
        <translation>Metai</translation>
    </message>
    <message>
        <source>One year back</source>
        <translatorcomment>kwa: libkf5widgetsaddons-data 5.103.0, kwidgetsaddons5_qt.qm, &quot;Previous year&quot;</translatorcomment>
        <translation>Ankstesni metai</translation>
    </message>
    <message>
        <source>One year on</source>
        <translatorcomment>kwa: libkf5widgetsaddons-data 5.103.0, kwidgetsaddons5_qt.qm, &quot;Next year&quot;</translatorcomment>
        <translation>Kiti metai</translation>
    </message>
</context>
</TS>
