// Watches for modal boxes while a test acts on the window: an expected box
// is recorded and closed the way the test asks; any other box is recorded as
// unexpected and closed, so that a test fails instead of hanging.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okIsDefault = false;
    bool okIsEscape = false;
    bool hasParent = false;
    QRect geometry;
    // What the box's label shows: its text, and whether it shows it as
    // plain text rather than interpreting markup in it.
    QString shownText;
    bool shownAsPlainText = false;
};

enum class CloseBy { OkButton, EnterKey, SpaceKey, EscapeKey, CloseButton };

class DialogWatch : public QObject {
  public:
    DialogWatch();
    // The next box is expected and is closed this way.
    void expectBox(CloseBy how) { expected_.push_back(how); }
    std::deque<SeenBox> seen;
    QStringList unexpected;
    bool allExpectedSeen() const { return expected_.empty(); }

  private:
    void poll();
    std::deque<CloseBy> expected_;
    QTimer timer_;
};
