#pragma once
// A small web server on 127.0.0.1 for the ticker's download, run on a thread of the test.
#include <winsock2.h>
#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestHttpServer {
public:
  TestHttpServer();  // listens on a free port
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  // Every later request is answered with this status and body.
  void Answer(const std::string& body, int status = 200);
  // Every later request gets a body with no length that never ends: it is sent until the
  // client closes the connection (or the server ends).
  void AnswerEndlessly();
  // Every later request is read and never answered, until ReleaseStalled or the end.
  void Stall();
  // Closes the connections held by Stall.
  void ReleaseStalled();

  std::string Url() const;
  // A URL of the same form on a port nobody listens on.
  static std::string ClosedPortUrl();
  // Waits until count requests have been read in all.
  bool WaitForRequests(int count, DWORD timeoutMs);
  // Waits until the client has let go of count endless answers in all; false after timeoutMs.
  bool WaitForEndlessClosed(int count, DWORD timeoutMs);
  // Bytes sent so far by the endless answers.
  long long EndlessBytesSent();

private:
  void Serve();
  void SendEndlessly(SOCKET connection);

  SOCKET listener_ = INVALID_SOCKET;
  int port_ = 0;
  std::mutex lock_;
  std::condition_variable changed_;
  bool stall_ = false;
  bool endless_ = false;
  bool stopping_ = false;
  int endlessClosed_ = 0;
  long long endlessSent_ = 0;
  std::string response_;
  int requests_ = 0;
  std::vector<SOCKET> held_;
  std::thread thread_;
};
