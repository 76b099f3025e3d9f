// The window as a person uses it: mouse clicks on tabs and buttons, typing
// into fields, Tab and Enter, and the boxes that a click can bring up.
#include "page_layout.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Opens a new window for each test function or data row, acts on it through the fixture's mouse
// and key helpers, and reads back texts, focus, checked buttons and boxes. A box is modal, so
// expectBox has to come before the click or key press that brings it up; afterwards watch->seen
// holds what it showed. A box nobody announced makes closeWindow fail in cleanup, which is why
// tests that only compare a result need no check of their own for it. A new separator reaches the
// window only with a LocaleChange event sent to the application.
class WindowTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApp(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void startsOnTheInformationPageWithTheTabStripFocused()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Tolvana"));
        // Size, minimum and maximum are the same, so the window cannot be resized.
        QCOMPARE(window->size(), QSize(388, 365));
        QCOMPARE(window->minimumSize(), QSize(388, 365));
        QCOMPARE(window->maximumSize(), QSize(388, 365));
        QCOMPARE(window->pos(), QPoint(318, 159));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(pages()->currentIndex(), 4);
        QCOMPARE(focus(), pages()->tabBar());
        QVERIFY(checkedButtons().isEmpty());
        QCOMPARE(find<QLabel>("HelpLine")->text(), QString());
        // The worked examples type only some of the fields and leave these presets to supply the
        // rest, so a changed preset also changes their results.
        QCOMPARE(text("SlagEdit"), QStringLiteral("43"));
        QCOMPARE(text("DrijfstangEdit2"), QStringLiteral("90"));
        QCOMPARE(text("InterneverhoudingEdit"), QStringLiteral("5,04762"));
        QCOMPARE(text("OmtrekEdit"), QStringLiteral("1,67"));
        QCOMPARE(text("TimingEdit"), QString());
    }

    void tabCaptionsStandInsideThePanel()
    {
        QTabBar* bar = pages()->tabBar();
        const QStringList captions{"Spoel-/uitlaattiming", "Inlaattiming", "Poortbreedte", "Snelheid, toeren",
                                   "Informatie"};
        QWidget* panel = find("Panel1");
        for (int i = 0; i < bar->count(); ++i) {
            QCOMPARE(bar->tabText(i), captions[i]);
            // The tab is measured in the panel's coordinates because the page control starts at -1
            // and is 519 wide, more than the panel's 388. A tab can therefore lie inside its own
            // strip and still be cut off by the panel.
            const QRect tab(bar->mapTo(panel, bar->tabRect(i).topLeft()), bar->tabRect(i).size());
            // right() is the last pixel column of the tab, not the one after it. In a panel 388
            // wide the tab may reach column 386 at most, which leaves the last column, 387, free.
            QVERIFY2(tab.right() < panel->width() - 1, qPrintable(captions[i]));
            QVERIFY(bar->fontMetrics().horizontalAdvance(captions[i]) < tab.width());
        }
    }

    void placesFollowTheTables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("TimingEdit") << "TimingEdit" << QRect(40, 24, 121, 21);
        QTest::newRow("TimingRadioButton") << "TimingRadioButton" << QRect(24, 28, 17, 17);
        QTest::newRow("Button1") << "Button1" << QRect(64, 216, 75, 25);
        QTest::newRow("DrijfstangEdit2") << "DrijfstangEdit2" << QRect(40, 224, 121, 21);
        QTest::newRow("Button3") << "Button3" << QRect(64, 136, 75, 25);
        QTest::newRow("SnelheidRadioButton") << "SnelheidRadioButton" << QRect(24, 26, 17, 17);
        QTest::newRow("Button4") << "Button4" << QRect(64, 256, 75, 25);
        // Larger than the panel on purpose of the layout: it reaches to 518 across and 376 down,
        // while the panel ends at 388 and 344. The panel cuts off what sticks out, so the page's
        // own edges on those sides are not seen.
        QTest::newRow("PageControl1") << "PageControl1" << QRect(-1, 8, 519, 368);
        QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 388, 344);
        // The bar starts where the panel ends, and 344 + 21 gives the window's full height of 365.
        QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 344, 388, 21);
    }
    void placesFollowTheTables()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QCOMPARE(find(name.toLatin1().constData())->geometry(), geometry);
    }

    // The window's rows and the core's page descriptions name the same
    // fields and solve-for buttons, in reading and testing order.
    void layoutRowsFollowTheCorePages()
    {
        for (const auto& layout : tolvana::layout::calculationPages()) {
            QStringList rowFields, rowButtons, pageFields, pageButtons;
            for (const auto& row : layout.rows) {
                rowFields << QString::fromLatin1(row.field);
                if (row.solveFor)
                    rowButtons << QString::fromLatin1(row.solveFor);
            }
            // The name is passed with its length, because a string_view need not end in a null
            // character.
            for (std::string_view field : layout.page->fields)
                pageFields << QString::fromUtf8(field.data(), qsizetype(field.size()));
            for (const auto& solve : layout.page->solveFor) {
                pageButtons << QString::fromUtf8(solve.button.data(), qsizetype(solve.button.size()));
                // The target is an index into the fields, and through this check into the rows as
                // well: the row it points to must carry this very button. Comparing only the two
                // lists of buttons would miss a target that points at the wrong row.
                QCOMPARE(QString::fromLatin1(layout.rows[solve.target].solveFor), pageButtons.last());
            }
            QCOMPARE(rowFields, pageFields);
            QCOMPARE(rowButtons, pageButtons);
        }
    }

    void labelsShowTheirWholeCaption()
    {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // Labels with other names, such as HelpLine and StaticText1, are left to the tests of
            // the help line and the information page.
            if (!label->objectName().startsWith(QLatin1String("Label")))
                continue;
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
            QVERIFY2(label->mapTo(find("Panel1"), QPoint(label->width(), 0)).x() < 388,
                     qPrintable(label->objectName()));
        }
    }

    // Overview: page 4 as it opens, 6000 typed, road speed checked, Enter.
    void theRoadOfOneClick()
    {
        showPage(3);
        typeInto("ToerenEdit", QStringLiteral("6000"));
        clickOn("SnelheidRadioButton");
        QVERIFY(find<QRadioButton>("SnelheidRadioButton")->isChecked());
        press(Qt::Key_Return);
        QCOMPARE(text("SnelheidEdit"), QStringLiteral("39,7"));
    }

    void enterClicksTheButtonOfThePageShown_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focusOn");
        QTest::newRow("SlagEdit") << 0 << "SlagEdit";
        QTest::newRow("TimingEdit1") << 1 << "TimingEdit1";
        QTest::newRow("BoringEdit") << 2 << "BoringEdit";
        QTest::newRow("OmtrekEdit") << 3 << "OmtrekEdit";
        // An empty name means no further click, so the focus stays on the tab strip that showPage
        // clicked.
        QTest::newRow("tab strip of page 3") << 2 << "";
        QTest::newRow("SnelheidRadioButton") << 3 << "SnelheidRadioButton";
    }
    void enterClicksTheButtonOfThePageShown()
    {
        QFETCH(int, page);
        QFETCH(QString, focusOn);
        showPage(page);
        if (!focusOn.isEmpty())
            clickOn(focusOn.toLatin1().constData());
        // Every page as it opens has two or more blank fields.
        watch->expectBox(CloseBy::OkButton);
        // This is the Enter of the keypad; most other tests here press Key_Return, the main one,
        // and both have to work.
        press(Qt::Key_Enter);
        QCOMPARE(watch->seen.size(), size_t(1));
        QCOMPARE(watch->seen.front().title, QStringLiteral("Error"));
    }

    void enterWithAModifierOrEscapeClicksNothing_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (const char* focused : {"BoringEdit", "Button3"}) {
            const QByteArray on = QByteArray(" on ") + focused;
            QTest::newRow("Shift+Enter" + on) << focused << int(Qt::Key_Return) << int(Qt::ShiftModifier);
            QTest::newRow("Ctrl+Enter" + on) << focused << int(Qt::Key_Return) << int(Qt::ControlModifier);
            QTest::newRow("Alt+Enter" + on) << focused << int(Qt::Key_Return) << int(Qt::AltModifier);
            QTest::newRow("Shift+keypad Enter" + on) << focused << int(Qt::Key_Enter) << int(Qt::ShiftModifier);
            QTest::newRow("Escape" + on) << focused << int(Qt::Key_Escape) << 0;
        }
    }
    void enterWithAModifierOrEscapeClicksNothing()
    {
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        showPage(2);
        clickOn("BoringEdit");
        // The button is reached by Tab because a mouse click would focus it and also run the
        // calculation, which brings up a box. The loop ends only while Button3 is part of the tab
        // order.
        if (focused == QLatin1String("Button3")) { // Tab on to the Bereken button
            while (focus()->objectName() != focused)
                press(Qt::Key_Tab);
        }
        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Gives a box that comes up late the time to appear before the check.
        QTest::qWait(30);
        QVERIFY(watch->seen.empty());
    }

    void enterOnTheInformationPageClicksNothing()
    {
        QCOMPARE(focus(), pages()->tabBar());
        press(Qt::Key_Return);
        QTest::qWait(30);
        QVERIFY(watch->seen.empty());
    }

    // Page 1 is left ready to compute: with 23 and 0,5 its button would write 188,49 into
    // TimingEdit, as the worked examples show. An empty TimingEdit together with one box therefore
    // proves that Enter went to the button of the page now shown.
    void enterAfterAPageSwitchClicksTheNewPage()
    {
        showPage(0);
        typeInto("PoorthoogteEdit", QStringLiteral("23"));
        typeInto("DeckEdit", QStringLiteral("0,5"));
        clickOn("TimingRadioButton");
        showPage(2);
        clickOn("BoringEdit");
        watch->expectBox(CloseBy::OkButton);
        press(Qt::Key_Return);
        QCOMPARE(text("TimingEdit"), QString()); // Button1Click did not run
        QCOMPARE(watch->seen.size(), size_t(1));
    }

    void berekenButtonsAreDefaultButtons()
    {
        // All four are default buttons at the same time, so this property alone cannot decide
        // which one Enter clicks; the tests of Enter above cover that.
        for (const char* name : {"Button1", "Button2", "Button3", "Button4"})
            QVERIFY(find<QPushButton>(name)->isDefault());
    }

    void tabOrderPassesOverUncheckedSolveForButtons()
    {
        showPage(0);
        QCOMPARE(focus(), pages()->tabBar());
        QStringList order;
        // Seven presses make one full round: five fields, the Bereken button and the tab strip. No
        // solve-for button is checked, so none of them is a stop.
        for (int i = 0; i < 7; ++i) {
            press(Qt::Key_Tab);
            order << focus()->objectName();
        }
        QCOMPARE(order, QStringList({"TimingEdit", "PoorthoogteEdit", "DeckEdit", "SlagEdit", "DrijfstanglengteEdit",
                                     "Button1", "PageControl1TabBar"}));
    }

    void tabOrderTakesTheCheckedSolveForButton()
    {
        showPage(0);
        clickOn("PoorthoogteRadioButton");
        watch->expectBox(CloseBy::OkButton); // the click on Bereken finds three blank fields
        clickOn("Button1");
        watch->expectBox(CloseBy::OkButton); // and so does Enter on the focused Bereken button
        press(Qt::Key_Return);
        QCOMPARE(watch->seen.size(), size_t(2));
        QStringList order;
        // Walking backwards from Button1, eight presses make one full round, one more than before
        // because the checked solve-for button is now a stop. It stands just before its own field
        // in the forward order, so it comes after that field here.
        for (int i = 0; i < 8; ++i) {
            press(Qt::Key_Tab, Qt::ShiftModifier);
            order << focus()->objectName();
        }
        QCOMPARE(order, QStringList({"DrijfstanglengteEdit", "SlagEdit", "DeckEdit", "PoorthoogteEdit",
                                     "PoorthoogteRadioButton", "TimingEdit", "PageControl1TabBar", "Button1"}));
    }

    void tabOrderOfThePortWidthPage()
    {
        showPage(2);
        clickOn("WerkelijkebreedteRadioButton");
        clickOn("BoringEdit");
        QStringList order;
        for (int i = 0; i < 4; ++i) {
            press(Qt::Key_Tab);
            order << focus()->objectName();
        }
        // On this page the solve-for button comes after the Bereken button, unlike on the first
        // page, where it stands next to its field.
        QCOMPARE(order, QStringList({"Button3", "WerkelijkebreedteRadioButton", "PageControl1TabBar",
                                     "WerkelijkebreedteEdit"}));
    }

    void ctrlTabCyclesThePages()
    {
        // The window opens on page index 4, the last one, so the first step forward wraps to 0.
        // The two steps back below go from 1 to 0 and wrap to 4 again.
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages()->currentIndex(), 0);
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages()->currentIndex(), 1);
        // Qt reports Tab with Shift held as Key_Backtab, so the step back is sent as that key.
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pages()->currentIndex(), 4);
        // From inside a page too.
        showPage(2);
        clickOn("BoringEdit");
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages()->currentIndex(), 3);
    }

    void theWholeSolveForSquareAnswersAClick_data()
    {
        QTest::addColumn<QPoint>("at");
        // The square is 17 by 17, so 16 is its last pixel and three of these points are corners. A
        // plain radio button without a caption answers only around its indicator, so the outer
        // points are the ones that matter.
        for (const QPoint at : {QPoint(15, 8), QPoint(16, 16), QPoint(0, 0), QPoint(16, 0), QPoint(8, 8)})
            QTest::newRow(qPrintable(QStringLiteral("(%1,%2)").arg(at.x()).arg(at.y()))) << at;
    }
    void theWholeSolveForSquareAnswersAClick()
    {
        QFETCH(QPoint, at);
        showPage(0);
        auto* button = find<QRadioButton>("PoorthoogteRadioButton");
        QCOMPARE(button->size(), QSize(17, 17));
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
        QVERIFY(button->isChecked());
    }

    void theWheelOverTheTabStripKeepsThePage()
    {
        // The middle page has a neighbour on both sides, so a turn either way could switch pages.
        // On the first or last page one direction would prove nothing.
        showPage(2);
        QTabBar* bar = pages()->tabBar();
        for (const int delta : {-120, 120, -120}) {
            const QPointF at = bar->tabRect(2).center();
            // One notch of a common wheel is 120. A tab bar normally changes tabs on such an
            // event, so the window has to stop it.
            QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
            QCOMPARE(pages()->currentIndex(), 2);
        }
    }

    void aLongPastedTextIsKeptWhole()
    {
        showPage(2);
        // A QLineEdit holds 32767 characters unless told otherwise and cuts off the rest of a
        // paste. 40000 is over that limit, so the test fails if a field is left at the default.
        const QString longText = QString(40000, QLatin1Char('1'));
        QApplication::clipboard()->setText(longText);
        clickOn("BoringEdit");
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text("BoringEdit").size(), longText.size());
    }

    void solveForButtonsAreOneGroupPerPage()
    {
        showPage(0);
        clickOn("TimingRadioButton");
        showPage(1);
        clickOn("InlaathoogteRadioButton");
        // The first page keeps its checked button while another page gets one: the buttons exclude
        // each other within a page and not across the window.
        QCOMPARE(checkedButtons(), QStringList({"TimingRadioButton", "InlaathoogteRadioButton"}));
        clickOn("ZuigerlengteRadioButton");
        QCOMPARE(checkedButtons(), QStringList({"TimingRadioButton", "ZuigerlengteRadioButton"}));
        // A second click on the checked button must leave it checked; there is no way back to none
        // by clicking.
        clickOn("ZuigerlengteRadioButton");
        QVERIFY(find<QRadioButton>("ZuigerlengteRadioButton")->isChecked());
    }

    void textsSurviveAPageSwitch()
    {
        showPage(0);
        // The text is not a number, so this also shows that a page switch neither checks nor
        // rewrites what was typed.
        typeInto("DeckEdit", QStringLiteral("0,7 typed"));
        showPage(3);
        showPage(0);
        QCOMPARE(text("DeckEdit"), QStringLiteral("0,7 typed"));
    }

    void tooManyBlankFieldsBox_data()
    {
        QTest::addColumn<int>("closeBy");
        QTest::newRow("OK button") << int(CloseBy::OkButton);
        QTest::newRow("Enter") << int(CloseBy::EnterKey);
        QTest::newRow("Space") << int(CloseBy::SpaceKey);
        QTest::newRow("Escape") << int(CloseBy::EscapeKey);
        QTest::newRow("close button") << int(CloseBy::CloseButton);
    }
    void tooManyBlankFieldsBox()
    {
        QFETCH(int, closeBy);
        showPage(2);
        clickOn("WerkelijkebreedteRadioButton");
        // Of the page's three fields this leaves two blank, the target and BoringEdit. The target
        // alone may be blank, so one more is enough for the box.
        typeInto("PoortmapbreedteEdit", QStringLiteral("30"));
        const QStringList before = allTexts();
        watch->expectBox(CloseBy(closeBy));
        press(Qt::Key_Return);
        QCOMPARE(watch->seen.size(), size_t(1));
        const SeenBox& box = watch->seen.front();
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.text, QStringLiteral("Er zijn teveel velden leeg gelaten, vul deze alsnog in."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"OK"});
        // With one button that is both default and escape button, each of the five ways of closing
        // ends in the same place.
        QVERIFY(box.okIsDefault);
        QVERIFY(box.okIsEscape);
        // Without a parent the box is centred on the screen and not over the window, which the
        // comparison with the screen's centre then confirms.
        QVERIFY(!box.hasParent);
        const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2(
            (box.geometry.center() - screenCentre).manhattanLength() <= 4,
            qPrintable(QStringLiteral("box at %1,%2").arg(box.geometry.center().x()).arg(box.geometry.center().y())));
        QCOMPARE(allTexts(), before);
        QVERIFY(window->isVisible());
    }

    void failureReport_data()
    {
        QTest::addColumn<QString>("boring");
        QTest::addColumn<QString>("report");
        QTest::newRow("12,5a") << "12,5a"
                               << "'12,5a' is not a valid floating point value.";
        // A single space does not count as a blank field. It goes on to the conversion and fails
        // there, so the report is this one and not the box about blank fields.
        QTest::newRow("single blank") << " "
                                      << "' ' is not a valid floating point value.";
        QTest::newRow("leading blanks") << "  12a"
                                        << "'  12a' is not a valid floating point value.";
        // Field text is shown as typed, never read as markup.
        QTest::newRow("bold markup") << "<b>12</b>"
                                     << "'<b>12</b>' is not a valid floating point value.";
        QTest::newRow("entity") << "&lt;5"
                                << "'&lt;5' is not a valid floating point value.";
        QTest::newRow("image") << "<img src=\"/no/such/picture.png\">"
                               << "'<img src=\"/no/such/picture.png\">' is not a valid floating point value.";
        // A bore of 0 converts without trouble and fails only in the calculation, hence a report
        // without the typed text.
        QTest::newRow("0") << "0"
                           << "Floating point division by zero.";
        // The text has the form of a number but lies beyond the largest double, about 1.8E308, so
        // it is reported as an overflow and not as an invalid value.
        QTest::newRow("1E400") << "1E400"
                               << "Floating point overflow.";
    }
    void failureReport()
    {
        QFETCH(QString, boring);
        QFETCH(QString, report);
        showPage(2);
        clickOn("WerkelijkebreedteRadioButton");
        typeInto("PoortmapbreedteEdit", QStringLiteral("30"));
        typeInto("BoringEdit", boring);
        // Taken after the typing and before Enter, so that the comparison below covers the failed
        // click alone.
        const QStringList before = allTexts();
        watch->expectBox(CloseBy::EscapeKey);
        press(Qt::Key_Return);
        QCOMPARE(watch->seen.size(), size_t(1));
        const SeenBox& box = watch->seen.front();
        QCOMPARE(box.title, QStringLiteral("Tolvana"));
        QCOMPARE(box.text, report);
        // The box's text and what its label shows are compared separately: a label that read
        // "<b>12</b>" as markup would lose the tags while the text property still held them.
        QCOMPARE(box.shownText, report);
        QVERIFY(box.shownAsPlainText);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QCOMPARE(allTexts(), before);
        QCOMPARE(checkedButtons(), QStringList{"WerkelijkebreedteRadioButton"});
        // The window goes on: a correct bore now computes.
        typeInto("BoringEdit", QStringLiteral("38"));
        // No box is expected now. The bore and the 30 typed earlier leave only the target blank,
        // and the solve-for button is still checked from before the failure.
        press(Qt::Key_Return);
        QCOMPARE(text("WerkelijkebreedteEdit"), QStringLiteral("26,98"));
    }

    void workedExamples_data()
    {
        QTest::addColumn<int>("page");
        // Fields that are not listed keep what the window opened with, so the first row computes
        // with the preset 43 in SlagEdit.
        QTest::addColumn<QStringList>("typed"); // field, text, field, text...
        QTest::addColumn<QString>("solveFor");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("written");
        QTest::newRow("Poorthoogte 23") << 0 << QStringList{"PoorthoogteEdit", "23", "DeckEdit", "0,5"}
                                        << "TimingRadioButton"
                                        << "TimingEdit"
                                        << "188,49";
        QTest::newRow("Timing 140, Zuigerlengte 45")
            << 1 << QStringList{"TimingEdit1", "140", "ZuigerlengteEdit", "45", "DeckEdit2", "0,5"}
            << "InlaathoogteRadioButton"
            << "InlaathoogteEdit"
            << "61,94";
        QTest::newRow("Werkelijke breedte 30, Boring 38")
            << 2 << QStringList{"WerkelijkebreedteEdit", "30", "BoringEdit", "38"} << "PoortmapbreedteRadioButton"
            << "PoortmapbreedteEdit"
            << "34,58";
        QTest::newRow("Snelheid 45, Toeren 7000")
            << 3 << QStringList{"SnelheidEdit", "45", "ToerenEdit", "7000"} << "AchtertandwielRadioButton"
            << "AchtertandwielEdit"
            << "46,32";
    }
    void workedExamples()
    {
        QFETCH(int, page);
        QFETCH(QStringList, typed);
        QFETCH(QString, solveFor);
        QFETCH(QString, target);
        QFETCH(QString, written);
        showPage(page);
        // Steps through the list in pairs; the i + 1 in the condition keeps typed[i + 1] inside
        // the list should it have an odd length.
        for (int i = 0; i + 1 < typed.size(); i += 2)
            typeInto(typed[i].toLatin1().constData(), typed[i + 1]);
        clickOn(solveFor.toLatin1().constData());
        // The pages count from 0 and the buttons from 1, so page 2 takes Button3.
        clickOn(page == 0 ? "Button1" : page == 1 ? "Button2" : page == 2 ? "Button3" : "Button4");
        QCOMPARE(text(target.toLatin1().constData()), written);
    }

    void separatorChangeWhileRunning()
    {
        showPage(3);
        typeInto("ToerenEdit", QStringLiteral("6000"));
        clickOn("SnelheidRadioButton");
        separator = QStringLiteral(".");
        // The window keeps the separator it last read, so a changed setting has no effect until
        // the event arrives. sendEvent delivers at once, which is why the new one can be checked
        // on the very next line.
        QCOMPARE(window->decimalSeparator(), QStringLiteral(","));
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(window->decimalSeparator(), QStringLiteral("."));
        QCOMPARE(text("InterneverhoudingEdit"), QStringLiteral("5,04762")); // texts stay as they are
        watch->expectBox(CloseBy::OkButton);
        press(Qt::Key_Return);
        // OmtrekEdit with 1,67 would fail as well, but the conversion stops at the first text it
        // cannot read, and only that one is reported.
        QCOMPARE(watch->seen.front().text, QStringLiteral("'5,04762' is not a valid floating point value."));
        QCOMPARE(text("SnelheidEdit"), QString());
        typeInto("InterneverhoudingEdit", QStringLiteral("5.04762"));
        typeInto("OmtrekEdit", QStringLiteral("1.67"));
        // This moves the target from SnelheidEdit to ToerenEdit, which still holds the 6000 typed
        // at the start. The target need not be blank: the result, 6045.05, replaces the old text
        // and uses the new separator.
        clickOn("ToerenRadioButton");
        typeInto("SnelheidEdit", QStringLiteral("40"));
        press(Qt::Key_Return);
        QCOMPARE(text("ToerenEdit"), QStringLiteral("6045.05"));
    }

    void separatorFromAnEmptySettingIsTheFullStop()
    {
        separator = QString();
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(window->decimalSeparator(), QStringLiteral("."));
        // Of a longer setting only the first character counts, so ",x" gives a comma.
        separator = QStringLiteral(",x");
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(window->decimalSeparator(), QStringLiteral(","));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
