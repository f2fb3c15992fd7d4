<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO" sourcelanguage="en">
<context>
    <name>obrin::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Month&quot;</translatorcomment>
        <translation>Månad</translation>
    </message>
    <message>
        <source>Year</source>
        <translatorcomment>gtkp: libgtk-3-common 3.24.38, gtk30-properties.mo, &quot;Year&quot;</translatorcomment>
        <translation>År</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Go to Today&quot;</translatorcomment>
        <translation>Gå til i dag</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>The line at a calendar&apos;s foot; %1 is today&apos;s date, written as the user&apos;s locale writes it.</extracomment>
        <translatorcomment>gsh: gnome-shell-common 43.9, gnome-shell.mo, &quot;Today&quot;; the colon as evo writes &quot;Categories: %s&quot; (evolution-common 3.46.4, evolution.mo)</translatorcomment>
        <translation>I dag: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translatorcomment>tb.nav-button-prev-month: thunderbird-l10n-nn-no 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>Førre månad</translation>
    </message>
    <message>
        <source>Next month</source>
        <translatorcomment>tb.nav-button-next-month: thunderbird-l10n-nn-no 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>Neste månad</translation>
    </message>
</context>
<context>
    <name>obrin::TForm1</name>
    <message>
        <source>Year</source>
        <translatorcomment>gtkp: libgtk-3-common 3.24.38, gtk30-properties.mo, &quot;Year&quot;</translatorcomment>
        <translation>År</translation>
    </message>
    <message>
        <source>One year back</source>
        <translatorcomment>kwa: libkf5widgetsaddons-data 5.103.0, kwidgetsaddons5_qt.qm, &quot;Previous year&quot;</translatorcomment>
        <translation>Førre år</translation>
    </message>
    <message>
        <source>One year on</source>
        <translatorcomment>kwa: libkf5widgetsaddons-data 5.103.0, kwidgetsaddons5_qt.qm, &quot;Next year&quot;</translatorcomment>
        <translation>Neste år</translation>
    </message>
</context>
</TS>
