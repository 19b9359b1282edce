// SPDX-License-Identifier: MIT
// One window per user (and display): the first window start holds a lock and listens on a local server; a later
// start asks that window to come forward and quits, and a headless run tells it to read the game folder again.
#pragma once

#include <QLockFile>
#include <QObject>
#include <functional>
#include <memory>

#include "platform/os.h"

class QLocalServer;
class QLocalSocket;

namespace iruvr {

enum class WindowMessage { comeForward, reloadGame };

enum class InstanceRole {
  first,       // this start holds the lock (or no lock could be had: it runs alone)
  handedOver,  // the running window took the request
  unanswered,  // a live window holds the lock but did not answer
};

class WindowInstance : public QObject {
 public:
  explicit WindowInstance(os::InstanceNames names);
  ~WindowInstance() override;

  // Takes the lock, or hands `message` over to the window that holds it. A lock whose process is gone is taken
  // over, and so is the socket it left.
  InstanceRole claim(WindowMessage message = WindowMessage::comeForward);
  // Called for each message a later start or a headless run sends, on the GUI thread.
  void setReceiver(std::function<void(WindowMessage)> receiver) { receiver_ = std::move(receiver); }
  // The process that holds the lock, as its lock file says; 0 when unknown.
  qint64 holderPid() const { return holderPid_; }
  // Why this start runs alone although it is the first; empty when it holds the lock and listens.
  const QString& problem() const { return problem_; }

 private:
  void listen();
  void serve(QLocalSocket* socket);

  os::InstanceNames names_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
  std::function<void(WindowMessage)> receiver_;
  qint64 holderPid_ = 0;
  QString problem_;
};

// Sends `message` to the running window of `names`; true when it took it. Without `waitForListener` a server
// that is not there gives false at once; with it, connecting is tried again until the time is up.
bool SendToWindow(const os::InstanceNames& names, WindowMessage message, int timeoutMs, bool waitForListener);

}  // namespace iruvr
