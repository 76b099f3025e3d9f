/*
 * Filters the events of the whole application from construction to destruction, so the application
 * object must outlive it.
 */
#include "locale_change_watcher.h"

#include <QCoreApplication>
#include <QEvent>

LocaleChangeWatcher::LocaleChangeWatcher(std::function<void()> onChange, QObject* parent)
    : QObject(parent), onChange_(std::move(onChange))
{
    QCoreApplication::instance()->installEventFilter(this);
}

LocaleChangeWatcher::~LocaleChangeWatcher() { QCoreApplication::instance()->removeEventFilter(this); }

bool LocaleChangeWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // Events for other objects pass by here too and must not trigger the callback.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        onChange_();
    return false;
}
