#include "MessageBoxAnswer.h"
#include "year/FakePorts.h"

#include "app/Application.h"
#include "app/ErrorBox.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace obrin;
using namespace obrin::testing;

namespace {

struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
    int seen = 0;
};

// Notes what the next modal box shows and presses its OK button.
void dismissNextBox(SeenBox &seen) {
    answerNextMessageBox([&seen](const QMessageBox &box) {
        seen.caption = box.windowTitle();
        seen.text = box.text();
        seen.icon = box.icon();
        seen.buttons = box.standardButtons();
        seen.modal = box.isModal();
        ++seen.seen;
    });
}

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void stepOnNoNumberShowsTheErrorBoxAndGoesOn();
    void addsNoFullStopAfterOne();
};

void ErrorBoxTest::stepOnNoNumberShowsTheErrorBoxAndGoesOn() {
    FakeBeep beep;
    FakeClock clock;
    ErrorBox errorBox;
    TForm1 form(beep, clock, errorBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Edit1->setText(QStringLiteral("abc"));

    SeenBox seen;
    dismissNextBox(seen);
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    QCOMPARE(seen.seen, 1);
    QCOMPARE(seen.caption, QStringLiteral("Obrin"));
    QCOMPARE(seen.text, QStringLiteral("'abc' は整数ではありません."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(seen.modal);
    QCOMPARE(form.Edit1->text(), QStringLiteral("abc"));

    // After OK the window goes on working.
    form.Edit1->setText(QStringLiteral("2004"));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(form.Edit1->text(), QStringLiteral("2005"));
    QCOMPARE(form.currentYear(), 2005);
}

void ErrorBoxTest::addsNoFullStopAfterOne() {
    ErrorBox errorBox;
    SeenBox seen;
    dismissNextBox(seen);
    errorBox.showError(std::runtime_error("Done."));
    QCOMPARE(seen.text, QStringLiteral("Done."));
    QCOMPARE(seen.caption, QStringLiteral("Obrin"));
}

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
