<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR" sourcelanguage="en">
<context>
    <name>obrin::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Month&quot;</translatorcomment>
        <translation>ماه</translation>
    </message>
    <message>
        <source>Year</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Year&quot;</translatorcomment>
        <translation>سال</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Go to Today&quot;</translatorcomment>
        <translation>رفتن به امروز</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>The line at a calendar&apos;s foot; %1 is today&apos;s date, written as the user&apos;s locale writes it.</extracomment>
        <translatorcomment>gcal: gnome-calendar 43.1, gnome-calendar.mo, &quot;Today&quot;; the colon as evo writes &quot;Categories: %s&quot; (evolution-common 3.46.4, evolution.mo)</translatorcomment>
        <translation>امروز: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translatorcomment>ff.date-spinner-month-previous: firefox-esr-l10n-fa 153.9.0esr-1~deb12u1, langpack-fa@firefox-esr.mozilla.org.xpi, datetimepicker.ftl, &quot;Previous month&quot; (the date picker&apos;s month and year spinner)</translatorcomment>
        <translation>ماه گذشته</translation>
    </message>
    <message>
        <source>Next month</source>
        <translatorcomment>ff.date-spinner-month-next: firefox-esr-l10n-fa 153.9.0esr-1~deb12u1, langpack-fa@firefox-esr.mozilla.org.xpi, datetimepicker.ftl, &quot;Next month&quot; (the date picker&apos;s month and year spinner)</translatorcomment>
        <translation>ماه بعدی</translation>
    </message>
</context>
<context>
    <name>obrin::TForm1</name>
    <message>
        <source>Year</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Year&quot;</translatorcomment>
        <translation>سال</translation>
    </message>
    <message>
        <source>One year back</source>
        <translatorcomment>ff.date-spinner-year-previous: firefox-esr-l10n-fa 153.9.0esr-1~deb12u1, langpack-fa@firefox-esr.mozilla.org.xpi, datetimepicker.ftl, &quot;Previous year&quot; (the date picker&apos;s month and year spinner)</translatorcomment>
        <translation>سال گذشته</translation>
    </message>
    <message>
        <source>One year on</source>
        <translatorcomment>ff.date-spinner-year-next: firefox-esr-l10n-fa 153.9.0esr-1~deb12u1, langpack-fa@firefox-esr.mozilla.org.xpi, datetimepicker.ftl, &quot;Next year&quot; (the date picker&apos;s month and year spinner)</translatorcomment>
        <translation>سال بعدی</translation>
    </message>
</context>
</TS>
