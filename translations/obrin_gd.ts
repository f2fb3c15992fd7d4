<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd_GB" sourcelanguage="en">
<context>
    <name>obrin::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translatorcomment>gcal: gnome-calendar 43.1, gnome-calendar.mo, &quot;Month&quot;</translatorcomment>
        <translation>Mìos</translation>
    </message>
    <message>
        <source>Year</source>
        <translatorcomment>gtkp: libgtk-3-common 3.24.38, gtk30-properties.mo, &quot;Year&quot;</translatorcomment>
        <translation>A’ bhliadhna</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translatorcomment>tb.toolbar-go-to-today-label: thunderbird-l10n-gd 1:153.9.0esr, unifiedToolbarItems.ftl</translatorcomment>
        <translation>Rach gu an-diugh</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>The line at a calendar&apos;s foot; %1 is today&apos;s date, written as the user&apos;s locale writes it.</extracomment>
        <translatorcomment>gcal: gnome-calendar 43.1, gnome-calendar.mo, &quot;Today&quot;; the colon as in English: no gd catalogue of evo writes a label before a value</translatorcomment>
        <translation>An-diugh: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translatorcomment>tb.nav-button-prev-month: thunderbird-l10n-gd 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>Am mìos roimhe</translation>
    </message>
    <message>
        <source>Next month</source>
        <translatorcomment>tb.nav-button-next-month: thunderbird-l10n-gd 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>An ath-mhìos</translation>
    </message>
</context>
<context>
    <name>obrin::TForm1</name>
    <message>
        <source>Year</source>
        <translatorcomment>gtkp: libgtk-3-common 3.24.38, gtk30-properties.mo, &quot;Year&quot;</translatorcomment>
        <translation>A’ bhliadhna</translation>
    </message>
    <message>
        <source>One year back</source>
        <translatorcomment>tb.nav-button-prev-year: thunderbird-l10n-gd 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>A’ bhliadhna roimhpe</translation>
    </message>
    <message>
        <source>One year on</source>
        <translatorcomment>tb.nav-button-next-year: thunderbird-l10n-gd 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>An ath-bhliadhna</translation>
    </message>
</context>
</TS>
