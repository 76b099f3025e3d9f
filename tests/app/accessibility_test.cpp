// What a screen reader finds on the four calculation pages: every field
// named by its label, every solve-for button by what it computes, and the
// row's help text as their description.
#include "help_line.h"
#include "page_layout.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QMap>
#include <QStatusBar>

// What one accessible node reported, copied out so that the checks don't depend on the interface
// staying alive.
struct Seen {
    QAccessible::Role role;
    QString name;
    QString description;
};

// Reads the window through Qt's accessibility interfaces, as a screen reader would, and compares
// the answers with the layout and help tables the program itself uses.
class AccessibilityTest : public WindowFixture {
    Q_OBJECT

    QMap<QString, Seen> walk() const
    {
        QMap<QString, Seen> seen;
        // Breadth-first from the window down, so nested pages and rows are reached without knowing
        // the layout.
        QList<QAccessibleInterface*> queue{QAccessible::queryAccessibleInterface(window.get())};
        while (!queue.isEmpty()) {
            QAccessibleInterface* node = queue.takeFirst();
            // A null or invalid node has nothing to ask and would crash or mislead; its children
            // are skipped with it.
            if (!node || !node->isValid())
                continue;
            // Only named objects can be looked up later. Unnamed ones are left out of the map, but
            // their children are still visited below.
            if (QObject* object = node->object(); object && !object->objectName().isEmpty()) {
                seen[object->objectName()] = {node->role(), node->text(QAccessible::Name),
                                              node->text(QAccessible::Description)};
            }
            for (int i = 0; i < node->childCount(); ++i)
                queue << node->child(i);
        }
        return seen;
    }

    // Finds the help text whose widget list contains this name. Unused places in that list may be
    // null, hence the test before the comparison. An unlisted widget gives an empty string.
    QString helpFor(const char* widget) const
    {
        for (const auto& handler : tolvana::help::handlers())
            for (const char* name : handler.widgets)
                if (name && qstrcmp(name, widget) == 0)
                    return QString::fromUtf8(handler.text);
        return {};
    }

  private slots:
    void initTestCase() { prepareApp(); }
    // Qt Test runs init and cleanup around every test function and every data row, so each starts
    // with a fresh window.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void fieldsAreNamedByTheirLabels()
    {
        const QMap<QString, Seen> seen = walk();
        int fields = 0;
        for (const auto& page : tolvana::layout::calculationPages()) {
            for (const auto& row : page.rows) {
                const QString field = QString::fromLatin1(row.field);
                // Checked first, because reading an absent key from the const map would give an
                // empty entry and a less clear failure.
                QVERIFY2(seen.contains(field), qPrintable(field));
                QCOMPARE(seen[field].role, QAccessible::EditableText);
                QCOMPARE(seen[field].name, QString::fromUtf8(row.caption));
                QCOMPARE(seen[field].description, helpFor(row.field));
                // The caption beside the field carries the same help, so it is described whichever
                // of the two the reader lands on.
                QCOMPARE(seen[QString::fromLatin1(row.label)].description, helpFor(row.field));
                ++fields;
            }
        }
        // Guards against an empty or shortened layout table, with which the loops above would pass
        // without checking much.
        QCOMPARE(fields, 20);
    }

    // Qt Test pairs this with the test of the same name without "_data" and runs that once per
    // row. The third column is the field whose help the button must repeat.
    void solveForButtonsSayWhatTheyCompute_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::newRow("TimingRadioButton") << "TimingRadioButton"
                                           << "Bereken timing"
                                           << "TimingEdit";
        QTest::newRow("PoorthoogteRadioButton") << "PoorthoogteRadioButton"
                                                << "Bereken poorthoogte"
                                                << "PoorthoogteEdit";
        // Has the same spoken name as the first timing button, but belongs to another field and so
        // is checked against that field's help.
        QTest::newRow("TimingRadioButton1") << "TimingRadioButton1"
                                            << "Bereken timing"
                                            << "TimingEdit1";
        QTest::newRow("InlaathoogteRadioButton") << "InlaathoogteRadioButton"
                                                 << "Bereken inlaathoogte"
                                                 << "InlaathoogteEdit";
        QTest::newRow("ZuigerlengteRadioButton") << "ZuigerlengteRadioButton"
                                                 << "Bereken zuigerlengte"
                                                 << "ZuigerlengteEdit";
        QTest::newRow("WerkelijkebreedteRadioButton") << "WerkelijkebreedteRadioButton"
                                                      << "Bereken werkelijke breedte"
                                                      << "WerkelijkebreedteEdit";
        QTest::newRow("PoortmapbreedteRadioButton") << "PoortmapbreedteRadioButton"
                                                    << "Bereken poortmapbreedte"
                                                    << "PoortmapbreedteEdit";
        QTest::newRow("SnelheidRadioButton") << "SnelheidRadioButton"
                                             << "Bereken snelheid"
                                             << "SnelheidEdit";
        QTest::newRow("ToerenRadioButton") << "ToerenRadioButton"
                                           << "Bereken toeren"
                                           << "ToerenEdit";
        QTest::newRow("VoortandwielRadioButton") << "VoortandwielRadioButton"
                                                 << "Bereken voortandwiel"
                                                 << "VoortandwielEdit";
        QTest::newRow("AchtertandwielRadioButton") << "AchtertandwielRadioButton"
                                                   << "Bereken achtertandwiel"
                                                   << "AchtertandwielEdit";
    }
    void solveForButtonsSayWhatTheyCompute()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, field);
        // A button that was not found gives a value-initialised Seen with role NoRole, so the role
        // check below fails.
        const Seen seen = walk().value(button);
        QCOMPARE(seen.role, QAccessible::RadioButton);
        QCOMPARE(seen.name, name);
        QCOMPARE(seen.description, helpFor(field.toLatin1().constData()));
        // Without this, a field missing from the help table would pass, since two empty texts
        // compare equal.
        QVERIFY(!seen.description.isEmpty());
        // The name must come from the accessibility data alone; a visible text would change the
        // look of the page.
        QVERIFY(find<QRadioButton>(button.toLatin1().constData())->text().isEmpty()); // still shows no text
    }

    void nothingVisibleChanges()
    {
        // A label with an ampersand would point to a keyboard mnemonic, which can show up as an
        // underlined letter.
        for (QLabel* label : window->findChildren<QLabel*>())
            QVERIFY2(!label->text().contains(QLatin1Char('&')), qPrintable(label->objectName()));
        // Qt can use a tooltip as the accessible description, so this shows that the descriptions
        // were not obtained by adding popups.
        for (QWidget* widget : window->findChildren<QWidget*>())
            QVERIFY(widget->toolTip().isEmpty());
        // The page has to be in front before the mouse can reach its field; hovering then still
        // puts the help in the help line.
        showPage(0);
        QTest::mouseMove(find("TimingEdit"));
        QCOMPARE(find<QLabel>("HelpLine")->text(),
                 QStringLiteral("Uitlaatpoorttiming/spoelpoorttiming in graden van de krukas."));
    }
};

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
