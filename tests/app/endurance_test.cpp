// A long random session at the window: typing (numbers, garbage, blanks,
// huge exponents, the wrong separator), checking solve-for buttons, Enter and
// Bereken clicks, page switches and separator changes. Each box is closed as
// it appears. After every action the fields must agree with the calculation
// procedure run on the same texts, every failure must be reported with one of
// the four messages and a full stop, and a failed click must change nothing.
// TOLVANA_ENDURANCE_ACTIONS sets the number of actions (2,000 by default).
#include "fake_window.h"
#include "page_layout.h"
#include "window_fixture.h"

#include <QPushButton>
#include <QRegularExpression>

#include <map>
#include <random>

// Sets the window against a second run of the same calculation: shadowOf copies the texts and the
// checked button into a FakeWindow, and tolvana::click works on that copy to predict the outcome.
// clickBereken then makes the real click and compares the box and the fields with the prediction.
// The copy must be taken, and a due box announced, before the click, since a modal box holds the
// click up until it is closed. One generator with a fixed seed makes the choices, so adding or
// moving a draw changes the session after it.
class EnduranceTest : public WindowFixture {
    Q_OBJECT

    std::mt19937 random{20041224};
    std::map<tolvana::Outcome, int> outcomes;

    // Gives 0 to n - 1. n must be at least 1, since a remainder by 0 is undefined; randomSession
    // therefore counts on a calculation page having at least one row and one solve-for button.
    int below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

    QString randomText()
    {
        // Joined at random, the pieces make both numbers and garbage: "1" and "E400" give 1E400,
        // which is too large for a double, and "--" spoils the number it joins. The é takes two
        // bytes, hence the reading as UTF-8.
        static const char* const pieces[] = {"0",     "1",   "2",    "5",       "9",  "43", "90",    "0,5",
                                             "12,5",  "-3",  "+7",   ",",       "E",  "e-", "E400",  "E5000",
                                             "1E308", "1.5", " ",    "a",       "--", "00", "E-330", "7000",
                                             "6000",  "38",  "1,67", "5,04762", "x",  "é"};
        QString text;
        const int kind = below(10);
        if (kind == 0)
            return text; // an emptied field
        if (kind <= 6) { // a number as a tuner types it, under the separator in force
            text = QString::number(below(2000) - 100);
            if (below(2))
                text += window->decimalSeparator() + QString::number(below(100));
            return text;
        }
        for (int n = below(4); n >= 0; --n)
            text += QString::fromUtf8(pieces[below(static_cast<int>(std::size(pieces)))]);
        return text;
    }

    const tolvana::layout::CalculationPage* pageShown() const
    {
        const auto pages = tolvana::layout::calculationPages();
        const int index = WindowFixture::pages()->currentIndex();
        // The calculation pages come first among the tabs and in table order, so an index past the
        // table is the information page. The pointer outlives the local pages, so the entries must
        // be lasting data and not a copy made for this call.
        return index < static_cast<int>(pages.size()) ? &pages[static_cast<std::size_t>(index)] : nullptr;
    }

    // The procedure on the same texts, with the same checked button.
    tolvana::testing::FakeWindow shadowOf(const tolvana::layout::CalculationPage& page) const
    {
        tolvana::testing::FakeWindow shadow;
        for (const auto& row : page.rows) {
            shadow.texts[row.field] = text(row.field).toStdString();
            if (row.solveFor && find<QRadioButton>(row.solveFor)->isChecked())
                shadow.checked = row.solveFor;
        }
        return shadow;
    }

    void clickBereken(const tolvana::layout::CalculationPage* page, bool byEnter)
    {
        static const QRegularExpression report(
            QStringLiteral("^('.*' is not a valid floating point value|Invalid floating point operation|"
                           "Floating point division by zero|Floating point overflow)\\.$"),
            QRegularExpression::DotMatchesEverythingOption);
        if (!page) { // the information page has no Bereken button
            press(Qt::Key_Return);
            QVERIFY(watch->seen.empty());
            return;
        }
        auto shadow = shadowOf(*page);
        const auto before = shadow.texts;
        // The separator is asked of the window, not taken from the fixture's string, because the
        // window goes by the one it last read.
        const tolvana::ClickResult predicted =
            tolvana::click(*page->page, shadow, window->decimalSeparator().toStdString());
        ++outcomes[predicted.outcome];
        const bool box =
            predicted.outcome != tolvana::Outcome::Computed && predicted.outcome != tolvana::Outcome::NothingToDo;
        if (box)
            watch->expectBox(CloseBy(below(5)));
        if (byEnter)
            press(Qt::Key_Return);
        else
            clickOn(page->button);
        QVERIFY2(watch->unexpected.isEmpty(), qPrintable(watch->unexpected.join(QLatin1Char('\n'))));
        QVERIFY(watch->allExpectedSeen());
        if (box) {
            QCOMPARE(watch->seen.size(), std::size_t(1));
            const SeenBox& seen = watch->seen.front();
            if (predicted.outcome == tolvana::Outcome::TooManyBlankFields) {
                QCOMPARE(seen.title, QStringLiteral("Error"));
            } else {
                QCOMPARE(seen.title, QStringLiteral("Tolvana"));
                // The pattern holds the wording on its own account, because the comparison after
                // it takes its expected text from the core.
                QVERIFY2(report.match(seen.text).hasMatch(), qPrintable(seen.text));
                QCOMPARE(seen.text, QString::fromStdString(tolvana::failureReportText(predicted.message)));
                QVERIFY(shadow.texts == before); // a failed click changes nothing
            }
            watch->seen.clear();
        }
        // After a computed result this checks the written target and also that the other fields
        // kept their texts.
        for (const auto& row : page->rows)
            QCOMPARE(text(row.field), QString::fromStdString(shadow.texts[row.field]));
    }

  private slots:
    void initTestCase() { prepareApp(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void randomSession()
    {
        // A value that is not a number reads as 0, and the session then runs no actions.
        const int actions = qEnvironmentVariableIsSet("TOLVANA_ENDURANCE_ACTIONS")
                                ? qEnvironmentVariableIntValue("TOLVANA_ENDURANCE_ACTIONS")
                                : 2000;
        int clicks = 0;
        for (int action = 0; action < actions; ++action) {
            const auto* page = pageShown();
            // On a calculation page 100 draws give about 8 page switches, 2 separator changes, 45
            // typed texts, 15 solve-for clicks and 30 Bereken clicks, half of them by Enter. On
            // the information page a draw of 10 or more presses Enter.
            const int kind = below(100);
            if (kind < 8) {
                showPage(below(5));
            } else if (kind < 10) {
                separator = below(2) ? QStringLiteral(",") : QStringLiteral(".");
                QEvent change(QEvent::LocaleChange);
                QCoreApplication::sendEvent(qApp, &change);
            } else if (!page) {
                clickBereken(nullptr, true);
            } else if (kind < 55) {
                const auto& row = page->rows[static_cast<std::size_t>(below(static_cast<int>(page->rows.size())))];
                typeInto(row.field, randomText());
            } else if (kind < 70) {
                std::vector<const char*> buttons;
                for (const auto& row : page->rows)
                    if (row.solveFor)
                        buttons.push_back(row.solveFor);
                clickOn(buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))]);
            } else {
                clickBereken(page, kind < 85);
                ++clicks;
            }
            // A failing QVERIFY or QCOMPARE in a helper returns from that helper only, so the loop
            // has to ask for the failure itself; otherwise it would go on and bury the first cause
            // under later ones.
            if (QTest::currentTestFailed()) {
                qWarning("failed at action %d", action);
                return;
            }
        }
        qInfo("%d actions, %d Bereken clicks: %d computed, %d nothing to do, %d too many blank fields, "
              "%d conversion errors, %d floating-point faults",
              actions, clicks, outcomes[tolvana::Outcome::Computed], outcomes[tolvana::Outcome::NothingToDo],
              outcomes[tolvana::Outcome::TooManyBlankFields], outcomes[tolvana::Outcome::ConversionError],
              outcomes[tolvana::Outcome::FloatingPointFault]);
    }
};

QTEST_MAIN(EnduranceTest)
#include "endurance_test.moc"
