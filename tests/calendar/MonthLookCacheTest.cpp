#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <memory>

#include "CalendarTestSupport.h"
#include "MonthCalendarTestPeer.h"
#include "calendar/MonthCalendar.h"
#include "calendar/MonthLook.h"
#include "calendar/MonthLookCache.h"

namespace obrin::test {

using Peer = MonthCalendarTestPeer;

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
    return {calendar.sizeHint(), Peer::layout(calendar).cells.back(),
            Peer::textItems(calendar).back().box, calendar.todayText(), calendar.weekdayName(0)};
}

// One calendar's settings, each a field of the cache's key.
struct Settings {
    int fontPixels = 12;
    QSize size{162, 143};
    QString locale = QStringLiteral("en_US");
    QDate today = fixedToday();
};

std::unique_ptr<MonthCalendar> makeCalendar(const Settings &s,
                                            std::shared_ptr<MonthLookCache> cache) {
    auto calendar = std::make_unique<MonthCalendar>();
    if (cache) {
        calendar->setLookCache(std::move(cache));
    }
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

    // Two calendars on one cache, alike but for one setting: the second must show what a
    // calendar of its own settings shows alone, not the first one's look.
    auto cache = std::make_shared<MonthLookCache>();
    const Settings second{fontPixels, size, locale, today};
    auto a = makeCalendar(Settings(), cache);
    auto b = makeCalendar(second, cache);
    auto alone = makeCalendar(second, nullptr);
    QCOMPARE(shownBy(*a), shownBy(*makeCalendar(Settings(), nullptr)));
    QVERIFY(shownBy(*b) == shownBy(*alone));
    QCOMPARE(cache->builds(), builds);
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
    // look (and what it lent out of it) rather than building another.
    auto cache = std::make_shared<MonthLookCache>();
    auto cal = makeCalendar(Settings(), cache);
    const MonthLayout *layout = &Peer::layout(*cal);
    QCOMPARE(cache->builds(), 1);
    cal->setFont(QFont(cal->font()));
    QEvent fontChange(QEvent::FontChange);
    QCoreApplication::sendEvent(cal.get(), &fontChange);
    cal->setLocale(QLocale(QStringLiteral("en_US")));
    cal->updateToday();
    cal->ensurePolished();
    QCOMPARE(&Peer::layout(*cal), layout);
    QCOMPARE(cache->builds(), 1);
    // A real change does build.
    cal->resize(200, 170);
    QCOMPARE(Peer::layout(*cal).cells.back(),
             Peer::layout(*makeCalendar({12, {200, 170}}, nullptr)).cells.back());
    QCOMPARE(cache->builds(), 2);
}

} // namespace
} // namespace obrin::test

QTEST_MAIN(obrin::test::MonthLookCacheTest)
#include "MonthLookCacheTest.moc"
