// The field help line under the mouse, and the information page: the link
// word's look, the two links and the keyboard on that page.
#include "help_line.h"
#include "links.h"
#include "window_fixture.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>

// Moves a simulated mouse over the window and clicks in it, then reads back the help line, the
// link word's colours and font, and the addresses that were opened. No browser is involved:
// initTestCase routes http and https to a UrlCatcher, the link tests compare its list with the
// expected addresses, and cleanupTestCase takes the routes away again. The list is emptied and the
// window opened anew before each test function or data row. The help line keeps its text until
// another handler runs, so several tests first put a known text there.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // Repeats are kept, so the length tells how often an address was opened and not just which
    // one.
    QList<QUrl> opened;
  public slots:
    // It has to be a slot with this name and a QUrl argument, because setUrlHandler is given the
    // name as a string and the call is looked up at run time.
    void open(const QUrl& url) { opened << url; }
};

// The catcher belongs to the test object and not to the window, so the handlers registered once
// stay valid while windows come and go.
class HelpAndInformationTest : public WindowFixture {
    Q_OBJECT

    UrlCatcher catcher;

    QString helpLine() const { return find<QLabel>("HelpLine")->text(); }
    // A move from the panel's strip above the tabs, where no handler runs,
    // so that every move is a real one even onto the same spot as before.
    void moveOver(const char* name, QPoint at = {-1, -1})
    {
        QWidget* widget = find(name);
        QTest::mouseMove(window.get(), QPoint(200, 3));
        // A negative x alone asks for the widget's middle; y is not looked at then.
        QTest::mouseMove(widget, at.x() < 0 ? widget->rect().center() : at);
    }
    QLabel* linkWord() const { return find<QLabel>("StaticText1"); }
    QTextEdit* memo() const { return find<QTextEdit>("Memo1"); }
    // Matches the page itself as well as a widget anywhere inside it, so both "TabSheet1" and
    // "TimingEdit" give 0. A name on no page gives -1, which showPage cannot reach, so a widget in
    // the help table must sit on a page.
    int pageOf(const char* name) const
    {
        for (int i = 0; i < pages()->count(); ++i)
            if (pages()->widget(i)->objectName() == QLatin1String(name) ||
                pages()->widget(i)->findChild<QWidget*>(QLatin1String(name)))
                return i;
        return -1;
    }

  private slots:
    void initTestCase()
    {
        prepareApp();
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    }
    void cleanupTestCase()
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    void init()
    {
        catcher.opened.clear();
        openWindow();
    }
    void cleanup() { closeWindow(); }

    void helpLineFollowsTheTable_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("help");
        for (const auto& handler : tolvana::help::handlers()) {
            for (const char* name : handler.widgets) {
                // Null entries in a handler's widget list are passed over; they name no widget.
                if (name)
                    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(handler.text);
            }
        }
    }
    void helpLineFollowsTheTable()
    {
        QFETCH(QString, widget);
        QFETCH(QString, help);
        const QByteArray name = widget.toLatin1();
        showPage(pageOf(name.constData()));
        // The marker tells a handler that writes an empty text from one that did not run: both
        // would leave an empty line empty.
        find<QLabel>("HelpLine")->setText(QStringLiteral("before"));
        // A page's own handler runs over its bare background only: a corner
        // far from every widget.
        const bool page = widget.startsWith(QLatin1String("TabSheet"));
        moveOver(name.constData(), page ? QPoint(330, 290) : QPoint(-1, -1));
        QCOMPARE(helpLine(), help);
    }

    void everyHelpTextEndsInAFullStop()
    {
        for (const auto& handler : tolvana::help::handlers()) {
            const QString text = QString::fromUtf8(handler.text);
            QVERIFY(text.isEmpty() || text.endsWith(QLatin1Char('.')));
        }
    }

    void emptyAtStart() { QCOMPARE(helpLine(), QString()); }

    void fromAFieldOntoThePageBackground()
    {
        showPage(0);
        moveOver("TimingEdit");
        QCOMPARE(helpLine(), QStringLiteral("Uitlaatpoorttiming/spoelpoorttiming in graden van de krukas."));
        // The text changes because the page has a handler of its own, not because the mouse left
        // the field; leavingAWidgetChangesNothing covers the leaving.
        moveOver("TabSheet1", QPoint(300, 100));
        QCOMPARE(helpLine(), QStringLiteral("Houd de cursor op een veld voor informatie."));
    }

    void widgetsWithoutAHandlerLeaveTheLine_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("widget");
        QTest::newRow("TimingRadioButton") << 0 << "TimingRadioButton";
        QTest::newRow("Button1") << 0 << "Button1";
        QTest::newRow("tab strip") << 0 << "PageControl1TabBar";
        QTest::newRow("Panel1 strip") << 0 << "Panel1";
        QTest::newRow("StatusBar1") << 0 << "StatusBar1";
        QTest::newRow("Button4") << 3 << "Button4";
        QTest::newRow("GroupBox1 frame") << 4 << "GroupBox1";
        QTest::newRow("Label22") << 4 << "Label22";
        QTest::newRow("Memo1") << 4 << "Memo1";
        QTest::newRow("StaticText1") << 4 << "StaticText1";
    }
    void widgetsWithoutAHandlerLeaveTheLine()
    {
        QFETCH(int, page);
        QFETCH(QString, widget);
        showPage(page);
        // The line first gets a text from a widget on the page shown, because a widget on a hidden
        // page cannot be hovered. Without a text there, the final comparison would also hold for a
        // line that had never worked.
        moveOver(page == 4 ? "Image1" : page == 3 ? "SnelheidEdit" : "TimingEdit");
        const QString before = helpLine();
        QVERIFY(!before.isEmpty());
        QWidget* target = find(widget.toLatin1().constData());
        // The panel's strip above the tabs, the group box's frame at its
        // edge; every other widget in its middle.
        const QPoint at = widget == QLatin1String("Panel1")      ? QPoint(200, 3)
                          : widget == QLatin1String("GroupBox1") ? QPoint(3, 100)
                                                                 : target->rect().center();
        QTest::mouseMove(target, at);
        QCOMPARE(helpLine(), before);
    }

    void leavingAWidgetChangesNothing()
    {
        showPage(1);
        moveOver("SlagEdit2");
        QTest::mouseMove(window.get(), QPoint(200, 4));   // onto the panel's strip
        QTest::mouseMove(window.get(), QPoint(500, 500)); // out of the window
        QCOMPARE(helpLine(), QStringLiteral("De slag van de zuiger in millimeters."));
    }

    void aPageSwitchKeepsTheOldText()
    {
        showPage(2);
        moveOver("BoringEdit");
        showPage(3);
        QCOMPARE(helpLine(), QStringLiteral("De diameter van de cilinder in millimeters."));
    }

    void theSameTextIsNotDrawnAgain()
    {
        showPage(0);
        moveOver("DeckEdit");
        // Lets the paint events still due from showing the page and the first help text pass
        // before the counting starts.
        QTest::qWait(200);
        int paints = 0;
        struct PaintCounter : QObject {
            int* count;
            explicit PaintCounter(int* c) : count(c) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    ++*count;
                // The event is only counted and goes on to the status bar, which still paints
                // itself as usual.
                return false;
            }
        } counter(&paints);
        find("StatusBar1")->installEventFilter(&counter);
        moveOver("Label14");
        moveOver("Label19");
        // A repaint is asked for now but delivered later by the event loop. Without this wait the
        // count would be 0 even if the line had been drawn again.
        QTest::qWait(20);
        find("StatusBar1")->removeEventFilter(&counter);
        QCOMPARE(paints, 0);
    }

    void noWidgetHasATooltip()
    {
        for (QWidget* widget : window->findChildren<QWidget*>())
            QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
    }

    void linkWordLiesOverTheTextsHier()
    {
        QLabel* link = linkWord();
        QCOMPARE(link->text(), QStringLiteral("hier"));
        QVERIFY(link->isVisible());
        // The distance is the sideways and downward offsets added together: a link at 29,70 is 2 +
        // 2 = 4 away and passes, one at 30,70 is 5 away and fails.
        QVERIFY2((link->pos() - QPoint(27, 68)).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("at %1,%2").arg(link->x()).arg(link->y())));
        const QTextBlock line = memo()->document()->findBlockByNumber(4);
        QCOMPARE(line.text(), QStringLiteral("Klik hier voor vragen en informatie."));
        // Turns a point in the link into the nearest place between two characters of the text
        // beneath, or -1 when that is on another line. The mapping needs the link's parent to be
        // an ancestor of the text's viewport.
        auto indexUnder = [&](QPoint inLink) {
            const QPoint inViewport = memo()->viewport()->mapFrom(link->parentWidget(), link->pos() + inLink);
            const QTextCursor cursor = memo()->cursorForPosition(inViewport);
            return cursor.block() == line ? cursor.positionInBlock() : -1;
        };
        // Counted from 0, "Klik " takes places 0 to 4, so "hier" begins at 5 and ends at 9. Both
        // ends are tested, since a link of the wrong width could still match at one of them.
        QCOMPARE(indexUnder(QPoint(1, link->height() / 2)), 5);                 // before the h
        QCOMPARE(indexUnder(QPoint(link->width() - 1, link->height() / 2)), 9); // after the r
        QVERIFY(link->focusPolicy() == Qt::NoFocus);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(find("Image1")->cursor().shape(), Qt::PointingHandCursor);
    }

    void informationTextIsReadOnlyAndWholeLines()
    {
        QTextEdit* text = memo();
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->toPlainText().split(QLatin1Char('\n')).size(), 9);
        QCOMPARE(text->document()->findBlockByNumber(7).text(),
                 QStringLiteral("Brenlo is niet aansprakelijk bij schade ontstaan door "));
        // No line wraps in the frame's width.
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
            QCOMPARE(block.layout()->lineCount(), 1);
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    void theLinkWordsLook()
    {
        showPage(4);
        const QPalette start = linkWord()->palette();
        // The colour roles at the start and after a hover differ: ButtonText on opening,
        // WindowText once the mouse has moved on to the text. Each is compared with its own role
        // for that reason.
        QCOMPARE(start.color(QPalette::WindowText), window->palette().color(QPalette::ButtonText));
        QVERIFY(!linkWord()->font().underline());

        moveOver("StaticText1");
        QCOMPARE(linkWord()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(linkWord()->font().underline());

        // A jump to the page's background, the banner or another page leaves it so.
        moveOver("TabSheet5", QPoint(5, 300));
        moveOver("Image1");
        showPage(0);
        showPage(4);
        QCOMPARE(linkWord()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(linkWord()->font().underline());

        // A text edit gets its mouse moves through its viewport, so the move is aimed there. This
        // is what puts the link's look back; the places visited before it do not.
        QTest::mouseMove(memo()->viewport(), QPoint(150, 150));
        QCOMPARE(linkWord()->palette().color(QPalette::WindowText), window->palette().color(QPalette::WindowText));
        QVERIFY(!linkWord()->font().underline());
    }

    // A person's double click, as Qt delivers it: press, release, press,
    // double click, release.
    void aDoubleClickOpensTheAddressOnce_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("address");
        QTest::newRow("banner") << "Image1" << QString::fromUtf8(tolvana::links::kWebsite);
        QTest::newRow("link word") << "StaticText1" << QString::fromUtf8(tolvana::links::kInformationPage);
    }
    void aDoubleClickOpensTheAddressOnce()
    {
        QFETCH(QString, widget);
        QFETCH(QString, address);
        showPage(4);
        QWidget* target = find(widget.toLatin1().constData());
        const QPoint at(5, 5);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        // The list must hold exactly one entry: neither the second press nor the double click may
        // open the address again.
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(address)});
        // A single click after the double-click time opens it again.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QCOMPARE(catcher.opened.size(), 2);
    }

    void theInformationTextHasTheThreeDLightBackground()
    {
        QCOMPARE(memo()->palette().color(QPalette::Base), window->palette().color(QPalette::Midlight));
    }

    // The status bar gives the help line its whole width: every help text
    // of the table stands whole in it.
    void everyHelpTextFitsTheLine()
    {
        auto* line = find<QLabel>("HelpLine");
        QCOMPARE(line->width(), 388);
        // The label's indent takes room from the text, so it is subtracted before the widths are
        // compared.
        const int room = line->contentsRect().width() - line->indent();
        for (const auto& handler : tolvana::help::handlers()) {
            const QString text = QString::fromUtf8(handler.text);
            QVERIFY2(line->fontMetrics().horizontalAdvance(text) <= room, handler.text);
        }
        showPage(2);
        moveOver("PoortmapbreedteEdit");
        QCOMPARE(helpLine(), QStringLiteral("De breedte van de poort gemeten bij een vlakliggende poortmap in millimeters."));
        // The widths above are those of the bare characters, which matches what is drawn only
        // while the label does not interpret markup.
        QCOMPARE(line->textFormat(), Qt::PlainText);
    }

    void theBannerOpensTheWebsite()
    {
        showPage(4);
        QTest::mouseClick(find("Image1"), Qt::LeftButton, {}, QPoint(100, 20));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QString::fromUtf8(tolvana::links::kWebsite))});
    }

    void theLinkWordOpensTheInformationPage()
    {
        showPage(4);
        QTest::mouseClick(find("StaticText1"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QString::fromUtf8(tolvana::links::kInformationPage))});
    }

    void nothingElseOpensAnything()
    {
        showPage(4);
        QTest::mouseClick(find("Label22"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(memo()->viewport(), Qt::LeftButton, {}, QPoint(150, 20));
        QTest::mouseClick(find("TabSheet5"), Qt::LeftButton, {}, QPoint(5, 300));
        QVERIFY(catcher.opened.isEmpty());
        QCOMPARE(focus(), memo()); // the click into the text placed its cursor
    }

    // Two stops make the whole round, so Tab from the text comes back to the strip and Shift+Tab
    // from the strip wraps to the text. The link word takes no focus, and a text that kept Tab for
    // itself would fail at the second press.
    void tabGoesBetweenTheStripAndTheTextOnly()
    {
        QCOMPARE(focus(), pages()->tabBar());
        press(Qt::Key_Tab);
        QCOMPARE(focus(), memo());
        press(Qt::Key_Tab);
        QCOMPARE(focus(), pages()->tabBar());
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focus(), memo());
    }
};

QTEST_MAIN(HelpAndInformationTest)
#include "help_and_information_test.moc"
