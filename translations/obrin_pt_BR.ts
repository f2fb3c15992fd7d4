<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>obrin::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Month&quot;</translatorcomment>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Year</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Year&quot;</translatorcomment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Go to Today&quot;</translatorcomment>
        <translation>Ir para hoje</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>The line at a calendar&apos;s foot; %1 is today&apos;s date, written as the user&apos;s locale writes it.</extracomment>
        <translatorcomment>gcal: gnome-calendar 43.1, gnome-calendar.mo, &quot;Today&quot;; the colon as evo writes &quot;Categories: %s&quot; (evolution-common 3.46.4, evolution.mo)</translatorcomment>
        <translation>Hoje: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translatorcomment>tb.nav-button-prev-month: thunderbird-l10n-pt-br 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translatorcomment>tb.nav-button-next-month: thunderbird-l10n-pt-br 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>Próximo mês</translation>
    </message>
</context>
<context>
    <name>obrin::TForm1</name>
    <message>
        <source>Year</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Year&quot;</translatorcomment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>One year back</source>
        <translatorcomment>tb.nav-button-prev-year: thunderbird-l10n-pt-br 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>One year on</source>
        <translatorcomment>tb.nav-button-next-year: thunderbird-l10n-pt-br 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>Próximo ano</translation>
    </message>
</context>
</TS>
