#pragma once

#include <QObject>

#include <functional>

// Calls back when the application is told that the regional settings changed.
class LocaleChangeWatcher : public QObject {
  public:
    LocaleChangeWatcher(std::function<void()> onChange, QObject* parent);
    ~LocaleChangeWatcher() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> onChange_;
};
