<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>obrin::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translatorcomment>gcal: gnome-calendar 43.1, gnome-calendar.mo, &quot;Month&quot;</translatorcomment>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Year</source>
        <translatorcomment>gtkp: libgtk-3-common 3.24.38, gtk30-properties.mo, &quot;Year&quot;</translatorcomment>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Go to Today&quot;</translatorcomment>
        <translation>اذهب إلى اليوم الحالي</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>The line at a calendar&apos;s foot; %1 is today&apos;s date, written as the user&apos;s locale writes it.</extracomment>
        <translatorcomment>gcal: gnome-calendar 43.1, gnome-calendar.mo, &quot;Today&quot;; the colon as evo writes &quot;Categories: %s&quot; (evolution-common 3.46.4, evolution.mo)</translatorcomment>
        <translation>اليوم: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translatorcomment>gsh: gnome-shell-common 43.9, gnome-shell.mo, &quot;Previous month&quot;</translatorcomment>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translatorcomment>gsh: gnome-shell-common 43.9, gnome-shell.mo, &quot;Next month&quot;</translatorcomment>
        <translation>الشهر التالي</translation>
    </message>
</context>
<context>
    <name>obrin::TForm1</name>
    <message>
        <source>Year</source>
        <translatorcomment>gtkp: libgtk-3-common 3.24.38, gtk30-properties.mo, &quot;Year&quot;</translatorcomment>
        <translation>السنة</translation>
    </message>
    <message>
        <source>One year back</source>
        <translatorcomment>tb.date-spinner-year-previous: thunderbird-l10n-ar 1:153.9.0esr, datetimepicker.ftl (the date picker&apos;s accessible names)</translatorcomment>
        <translation>السنة الماضية</translation>
    </message>
    <message>
        <source>One year on</source>
        <translatorcomment>tb.date-spinner-year-next: thunderbird-l10n-ar 1:153.9.0esr, datetimepicker.ftl (the date picker&apos;s accessible names)</translatorcomment>
        <translation>السنة المقبلة</translation>
    </message>
</context>
</TS>
