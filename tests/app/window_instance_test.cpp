// SPDX-License-Identifier: MIT
// One window per user: a later start's message reaches the running window, and the window's answer reaches the
// start, on a loaded machine too.
#include "app/window_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "qtext/qtext.h"
#include "sandbox.h"

namespace iruvr {
namespace {

// The window of this test process, under names of its own so that no window of the user's is asked; `asker`
// runs on a thread of its own while the window serves on this one.
class OneWindow : public testing::Test {
 protected:
  void SetUp() override {
    const std::wstring own = L"iruvr-test-" + std::to_wstring(QCoreApplication::applicationPid());
    names_ = {test::OnWindows() ? own : test::W(test::SandboxDir() / "window.socket"),
              test::W(test::SandboxDir() / "window.lock")};
    window_ = std::make_unique<WindowInstance>(names_);
    ASSERT_EQ(window_->claim(), InstanceRole::first);
    ASSERT_TRUE(window_->problem().isEmpty()) << window_->problem().toStdString();
    window_->setReceiver([this](WindowMessage message) { received_.push_back(message); });
  }
  void Serve(const std::function<void()>& asker) {
    std::atomic<bool> done = false;
    std::thread thread([&] {
      asker();
      done = true;
    });
    const QDeadlineTimer deadline(20000);
    while (!done && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    thread.join();
  }

  int argc_ = 1;
  char name_[10] = "app_tests";
  char* argv_[2] = {name_, nullptr};
  QCoreApplication app_{argc_, argv_};
  os::InstanceNames names_;
  std::unique_ptr<WindowInstance> window_;
  std::vector<WindowMessage> received_;
};

TEST_F(OneWindow, TakesEachMessageAndSaysSo) {
  bool comeForward = false, reload = false;
  Serve([&] {
    comeForward = SendToWindow(names_, WindowMessage::comeForward, 5000, true);
    reload = SendToWindow(names_, WindowMessage::reloadGame, 5000, false);
  });
  EXPECT_TRUE(comeForward);
  EXPECT_TRUE(reload);
  EXPECT_EQ(received_, (std::vector<WindowMessage>{WindowMessage::comeForward, WindowMessage::reloadGame}));
}

// A window that closed the connection right after answering could close it before a start that is slow to run
// has read the answer: that start then saw no answer and ended with 1 although the window had come forward.
TEST_F(OneWindow, LeavesClosingToTheStartThatAsked) {
  QByteArray answer;
  bool closedByTheWindow = true;
  Serve([&] {
    QLocalSocket socket;
    socket.connectToServer(FromWide(names_.server));
    if (!socket.waitForConnected(5000)) return;
    socket.write("come-forward\n");
    while (!socket.canReadLine() && socket.waitForReadyRead(5000)) {
    }
    answer = socket.readLine();
    closedByTheWindow = socket.waitForDisconnected(500);
  });
  EXPECT_EQ(answer.toStdString(), "ok\n");
  EXPECT_FALSE(closedByTheWindow);
  EXPECT_EQ(received_, std::vector<WindowMessage>{WindowMessage::comeForward});
}

}  // namespace
}  // namespace iruvr
