#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <memory>

#include "CalendarPieces.h"
#include "CalendarTestSupport.h"
#include "calendar/MonthCalendar.h"
#include "calendar/MonthLook.h"
#include "calendar/MonthLookCache.h"

namespace obrin::test {

namespace {

// What a calendar's look decides, to compare two calendars by.
struct Shown {
    QSize sizeHint;
    QRect lastCell;
    QRect todayBox;
    QString todayText;
    QString firstWeekday;
    bool operator==(const Shown &) const = default;
};

Shown shownBy(const MonthCalendar &calendar) {
    return {calendar.sizeHint(), layoutOf(calendar).cells.back(), textItems(calendar).back().box,
            calendar.todayText(), calendar.weekdayName(0)};
}

// The same of a look built apart, for a calendar's font, locale, size and today.
Shown shownBy(const MonthLook &look) {
    return {MonthLayout::naturalSize(look.metrics), look.layout.cells.back(), look.todayBox,
            look.todayText, look.weekdayNames[0]};
}

// One calendar's settings, each a field of the cache's key.
struct Settings {
    int fontPixels = 12;
    QSize size{162, 143};
    QString locale = QStringLiteral("en_US");
    QDate today = fixedToday();
};

std::unique_ptr<MonthCalendar> makeCalendar(const Settings &s) {
    auto calendar = std::make_unique<MonthCalendar>();
    QFont font = calendarFont();
    font.setPixelSize(s.fontPixels);
    calendar->setFont(font);
    calendar->setLocale(QLocale(s.locale));
    const QDate today = s.today;
    calendar->setClock([today] { return today; });
    calendar->resize(s.size);
    return calendar;
}

class MonthLookCacheTest : public QObject {
    Q_OBJECT

private slots:
    void keyIsEveryFieldAndNothingElse_data();
    void keyIsEveryFieldAndNothingElse();
    void aLookLivesWhileACalendarUsesIt();
    void nothingChangedKeepsTheLook();
};

void MonthLookCacheTest::keyIsEveryFieldAndNothingElse_data() {
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("builds");

    const Settings first;
    QTest::newRow("same settings")
        << first.fontPixels << first.size << first.locale << first.today << 1;
    QTest::newRow("font") << 16 << first.size << first.locale << first.today << 2;
    QTest::newRow("size") << first.fontPixels << QSize(220, 190) << first.locale << first.today
                          << 2;
    QTest::newRow("locale") << first.fontPixels << first.size << QStringLiteral("ja_JP")
                            << first.today << 2;
    QTest::newRow("today") << first.fontPixels << first.size << first.locale
                           << first.today.addDays(1) << 2;
}

void MonthLookCacheTest::keyIsEveryFieldAndNothingElse() {
    QFETCH(int, fontPixels);
    QFETCH(QSize, size);
    QFETCH(QString, locale);
    QFETCH(QDate, today);
    QFETCH(int, builds);

    // Two calendars alike but for one setting: the second must show what its own settings give,
    // not the first one's look, and the two build only the looks that differ.
    const Settings second{fontPixels, size, locale, today};
    const int before = MonthLookCache::shared().builds();
    auto a = makeCalendar(Settings());
    auto b = makeCalendar(second);
    // Each fetches its look when first asked for its size.
    a->sizeHint();
    b->sizeHint();
    QCOMPARE(MonthLookCache::shared().builds() - before, builds);
    const auto apart = [](const MonthCalendar &c) {
        return MonthLook(c.font(), c.locale(), c.size(), c.today(), c.layoutDirection());
    };
    QCOMPARE(shownBy(*a), shownBy(apart(*a)));
    QVERIFY(shownBy(*b) == shownBy(apart(*b)));
}

void MonthLookCacheTest::aLookLivesWhileACalendarUsesIt() {
    MonthLookCache cache;
    const QFont font = calendarFont();
    const QLocale locale(QStringLiteral("en_US"));
    auto first = cache.look(font, locale, QSize(162, 143), fixedToday(), Qt::LeftToRight);
    QCOMPARE(cache.look(font, locale, QSize(162, 143), fixedToday(), Qt::LeftToRight), first);
    QCOMPARE(cache.builds(), 1);
    first.reset();
    // Nobody holds it any more: the next calendar builds it again.
    cache.look(font, locale, QSize(162, 143), fixedToday(), Qt::LeftToRight);
    QCOMPARE(cache.builds(), 2);
}

void MonthLookCacheTest::nothingChangedKeepsTheLook() {
    // A font set again, a locale set again, a resize to the same size: the calendar keeps its
    // look rather than building another.
    const MonthLookCache &cache = MonthLookCache::shared();
    auto cal = makeCalendar(Settings());
    cal->ensurePolished();
    const QSize hint = cal->sizeHint();
    const int builds = cache.builds();
    cal->setFont(QFont(cal->font()));
    QEvent fontChange(QEvent::FontChange);
    QCoreApplication::sendEvent(cal.get(), &fontChange);
    cal->setLocale(QLocale(QStringLiteral("en_US")));
    cal->updateToday();
    cal->ensurePolished();
    QCOMPARE(cal->sizeHint(), hint);
    QCOMPARE(cache.builds(), builds);
    // A real change does build.
    cal->resize(200, 170);
    QCOMPARE(cal->cellRect(MonthCalendar::CellCount - 1),
             MonthLook(cal->font(), cal->locale(), QSize(200, 170), cal->today(), Qt::LeftToRight)
                 .layout.cells.back());
    QCOMPARE(cache.builds(), builds + 1);
}

} // namespace
} // namespace obrin::test

QTEST_MAIN(obrin::test::MonthLookCacheTest)
#include "MonthLookCacheTest.moc"
