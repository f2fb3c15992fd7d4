<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>obrin::MonthCalendar</name>
    <message>
        <source>Month</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Month&quot;</translatorcomment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Year&quot;</translatorcomment>
        <translation>Année</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translatorcomment>korg: korganizer 4:22.12.3, korganizer.mo, &quot;To &amp;Today&quot; (the straight apostrophe: the window&apos;s face draws ’ full width)</translatorcomment>
        <translation>Aller à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <extracomment>The line at a calendar&apos;s foot; %1 is today&apos;s date, written as the user&apos;s locale writes it.</extracomment>
        <translatorcomment>plasma: plasma-framework 5.103.0, libplasma5.mo, &quot;Today&quot; (the straight apostrophe: the window&apos;s face draws ’ full width); the colon as evo writes &quot;Categories: %s&quot; (evolution-common 3.46.4, evolution.mo)</translatorcomment>
        <translation>Aujourd&apos;hui&#xa0;: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translatorcomment>tb.nav-button-prev-month: thunderbird-l10n-fr 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translatorcomment>tb.nav-button-next-month: thunderbird-l10n-fr 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>Mois suivant</translation>
    </message>
</context>
<context>
    <name>obrin::TForm1</name>
    <message>
        <source>Year</source>
        <translatorcomment>evo: evolution-common 3.46.4, evolution.mo, &quot;Year&quot;</translatorcomment>
        <translation>Année</translation>
    </message>
    <message>
        <source>One year back</source>
        <translatorcomment>tb.nav-button-prev-year: thunderbird-l10n-fr 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>One year on</source>
        <translatorcomment>tb.nav-button-next-year: thunderbird-l10n-fr 1:153.9.0esr, calendar-widgets.ftl</translatorcomment>
        <translation>Année suivante</translation>
    </message>
</context>
</TS>
