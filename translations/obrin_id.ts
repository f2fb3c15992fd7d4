<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>obrin::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translatorcomment>tb.date-spinner-month: thunderbird-l10n-id 1:153.9.0esr, datetimepicker.ftl (the date picker&apos;s accessible names)</translatorcomment>
        <translation>Bulan</translation>
    </message>
    <message>
        <source>Year</source>
        <translatorcomment>tb.date-spinner-year: thunderbird-l10n-id 1:153.9.0esr, datetimepicker.ftl (the date picker&apos;s accessible names)</translatorcomment>
        <translation>Tahun</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translatorcomment>tb.toolbar-go-to-today-label: thunderbird-l10n-id 1:153.9.0esr, unifiedToolbarItems.ftl</translatorcomment>
        <translation>Menuju Hari Ini</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>The line at a calendar&apos;s foot; %1 is today&apos;s date, written as the user&apos;s locale writes it.</extracomment>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Today&quot;; the colon as evo writes &quot;Categories: %s&quot; (evolution-common 3.46.4, evolution.mo)</translatorcomment>
        <translation>Hari ini: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translatorcomment>tb.date-picker-previous: thunderbird-l10n-id 1:153.9.0esr, datetimepicker.ftl (the date picker&apos;s accessible names)</translatorcomment>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month</source>
        <translatorcomment>tb.date-picker-next: thunderbird-l10n-id 1:153.9.0esr, datetimepicker.ftl (the date picker&apos;s accessible names)</translatorcomment>
        <translation>Bulan berikutnya</translation>
    </message>
</context>
<context>
    <name>obrin::TForm1</name>
    <message>
        <source>Year</source>
        <translatorcomment>tb.date-spinner-year: thunderbird-l10n-id 1:153.9.0esr, datetimepicker.ftl (the date picker&apos;s accessible names)</translatorcomment>
        <translation>Tahun</translation>
    </message>
    <message>
        <source>One year back</source>
        <translatorcomment>tb.date-spinner-year-previous: thunderbird-l10n-id 1:153.9.0esr, datetimepicker.ftl (the date picker&apos;s accessible names)</translatorcomment>
        <translation>Tahun sebelumnya</translation>
    </message>
    <message>
        <source>One year on</source>
        <translatorcomment>tb.date-spinner-year-next: thunderbird-l10n-id 1:153.9.0esr, datetimepicker.ftl (the date picker&apos;s accessible names)</translatorcomment>
        <translation>Tahun berikutnya</translation>
    </message>
</context>
</TS>
