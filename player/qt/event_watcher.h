#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

namespace player {

// Sees every event it is installed for before its receiver does, and lets each go on: for a
// window that must hear of keys wherever the keyboard is in it.
class EventWatcher : public QObject {
 public:
  EventWatcher(QObject* parent, std::function<void(QObject*, QEvent*)> watch)
      : QObject(parent), watch_(std::move(watch)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    watch_(watched, event);
    return false;
  }

 private:
  std::function<void(QObject*, QEvent*)> watch_;
};

}  // namespace player
