#include "app/StatusBarTicker.h"

#include "app/TickerJob.h"
#include "app/TickerParse.h"

StatusBarTicker g_ticker;
std::vector<std::string> g_tickerKeys;
TickerTestHooks g_tickerTestHooks;

void TickerJob::ReportError(const char* text) {
  std::lock_guard<std::mutex> hold(ownerLock);
  if (owner) owner->lastError = text;
}

TickerJob::TickerJob() : stopEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

TickerJob::~TickerJob() {
  if (stopEvent) CloseHandle(stopEvent);
}

bool TickerJob::KeepOpen(HINTERNET handle) {
  {
    std::lock_guard<std::mutex> hold(downloadLock);
    if (!cancel) {
      openHandles.push_back(handle);
      return true;
    }
  }
  InternetCloseHandle(handle);
  return false;
}

void TickerJob::CloseDownload() {
  std::lock_guard<std::mutex> hold(downloadLock);
  while (!openHandles.empty()) {
    InternetCloseHandle(openHandles.back());
    openHandles.pop_back();
  }
}

StatusBarTicker::StatusBarTicker() = default;

// No waiting here: at exit the main window has called Stop already, and a thread still stuck
// in its download only loses its owner.
StatusBarTicker::~StatusBarTicker() { Detach(); }

void StatusBarTicker::Init(HWND parent, int control, const std::string& address,
                           const std::vector<std::string>& acceptedKeys, COLORREF text,
                           COLORREF background) {
  Detach();  // a thread of an earlier Start keeps its own copies
  parentWindow = parent;
  controlId = control;
  url = address;
  keys = acceptedKeys;
  textColor = text;
  backColor = background;
  lastError.clear();
}

void StatusBarTicker::Start() {
  Detach();
  job_ = std::make_shared<TickerJob>();
  job_->parentWindow = parentWindow;
  job_->controlId = controlId;
  job_->url = url;
  job_->keys = keys;
  job_->textColor = textColor;
  job_->backColor = backColor;
  job_->owner = this;
  // The thread takes this reference over; the job lives as long as either side needs it.
  auto* handover = new std::shared_ptr<TickerJob>(job_);
  thread_ = CreateThread(nullptr, 0, TickerThreadProc, handover, 0, nullptr);
  if (!thread_) {
    delete handover;
    job_.reset();
  }
}

bool StatusBarTicker::WaitForThread(DWORD timeoutMs, DWORD* exitCode) {
  if (!thread_) return true;
  // Only messages sent from other threads are handled meanwhile (the ticker window tells its
  // parent when it goes), so no handler of this thread runs again inside the wait.
  const DWORD begin = GetTickCount();
  for (;;) {
    const DWORD spent = GetTickCount() - begin;
    const DWORD left = spent >= timeoutMs ? 0 : timeoutMs - spent;
    const DWORD woken = MsgWaitForMultipleObjects(1, &thread_, FALSE, left, QS_SENDMESSAGE);
    if (woken == WAIT_OBJECT_0) break;
    if (woken != WAIT_OBJECT_0 + 1) return false;
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  if (exitCode) GetExitCodeThread(thread_, exitCode);
  return true;
}

bool StatusBarTicker::Stop(DWORD timeoutMs, DWORD* exitCode) {
  if (!job_) return true;
  job_->cancel = true;
  if (job_->stopEvent) SetEvent(job_->stopEvent);
  job_->CloseDownload();  // where the platform allows, the download itself ends too
  // The thread checks cancel after it has published its window, so one of the two ends it.
  HWND window = job_->window.load();
  if (window) PostMessageA(window, WM_CLOSE, 0, 0);
  const bool ended = WaitForThread(timeoutMs, exitCode);
  Detach();
  return ended;
}

void StatusBarTicker::Detach() {
  if (job_) {
    std::lock_guard<std::mutex> hold(job_->ownerLock);
    job_->owner = nullptr;
  }
  job_.reset();
  if (thread_) CloseHandle(thread_);
  thread_ = nullptr;
}

void StatusBarTicker::ComposeText(const std::vector<TickerRecord>& records, int tick,
                                  std::string& out) {
  ComposeTickerText(records, keys, tick, TickerNow(), out);
}
