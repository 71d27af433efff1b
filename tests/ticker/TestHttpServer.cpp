/*
 * Serves HTTP on the loopback address from one background thread, with the kind of answer chosen
 * by the test at any time. The constructor binds a free port and starts Serve, which accepts one
 * connection at a time, reads its request head, counts it and then, by the mode set under lock_,
 * holds the socket open (Stall), streams without end (AnswerEndlessly) or sends the stored
 * response_ (Answer). The counters are guarded by lock_ and signalled through changed_, which the
 * Wait methods block on. The destructor sets stopping_ and closes the listener so Serve returns,
 * then joins the thread and closes any held sockets.
 */
#include "tests/ticker/TestHttpServer.h"

#include <chrono>

namespace {

// Every URL has the same path; only the port differs.
std::string UrlFor(int port) {
  return "http://127.0.0.1:" + std::to_string(port) + "/tickertext/ticker.txt";
}

// Port 0 lets the system pick a free port; getsockname then reads back the one it chose.
SOCKET ListenOnLoopback(int* port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  int length = sizeof(address);
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  *port = ntohs(address.sin_port);
  return s;
}

// Reads the request head (a GET has no body).
bool ReadRequest(SOCKET connection) {
  std::string request;
  char buffer[1024];
  // Reads until the blank line that ends the head; any bytes past it are ignored. A connection
  // that closes or fails before that gives false.
  while (request.find("\r\n\r\n") == std::string::npos) {
    const int got = recv(connection, buffer, sizeof(buffer), 0);
    if (got <= 0) return false;
    request.append(buffer, got);
  }
  return true;
}

}  // namespace

TestHttpServer::TestHttpServer() {
  WSADATA data;
  // Winsock must be started before any socket call; WSACleanup in the destructor pairs with it.
  WSAStartup(MAKEWORD(2, 2), &data);
  listener_ = ListenOnLoopback(&port_);
  // Connections wait in this backlog of 8 while Serve is busy with another, including while it
  // streams an endless answer.
  listen(listener_, 8);
  // Requests that come before any Answer call get an empty 200 answer.
  Answer("");
  // Started last, once the listener and response_ are ready for it.
  thread_ = std::thread(&TestHttpServer::Serve, this);
}

TestHttpServer::~TestHttpServer() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    stopping_ = true;  // ends an endless answer
  }
  closesocket(listener_);  // ends the accept loop
  // Joined before ReleaseStalled, so Serve can no longer add to held_ while it is emptied.
  thread_.join();
  ReleaseStalled();
  WSACleanup();
}

// Builds the whole response at once, Content-Length taken from the body: "hi" gives
// Content-Length: 2. Any status but 200 gets the reason Error. Clears both other modes.
void TestHttpServer::Answer(const std::string& body, int status) {
  std::lock_guard<std::mutex> hold(lock_);
  stall_ = false;
  endless_ = false;
  response_ = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Error") +
              "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
              "\r\nConnection: close\r\n\r\n" + body;
}

void TestHttpServer::AnswerEndlessly() {
  std::lock_guard<std::mutex> hold(lock_);
  stall_ = false;
  endless_ = true;
}

void TestHttpServer::Stall() {
  std::lock_guard<std::mutex> hold(lock_);
  stall_ = true;
  endless_ = false;
}

// Closing a held socket lets a stalled client see its connection end.
void TestHttpServer::ReleaseStalled() {
  std::lock_guard<std::mutex> hold(lock_);
  for (SOCKET s : held_) closesocket(s);
  held_.clear();
}

std::string TestHttpServer::Url() const { return UrlFor(port_); }

// Binds a free port and closes it at once, so connecting to it is refused; Winsock is started and
// cleaned up here because no server object exists.
std::string TestHttpServer::ClosedPortUrl() {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  int port = 0;
  closesocket(ListenOnLoopback(&port));
  WSACleanup();
  return UrlFor(port);
}

// requests_ counts from construction, so count is a total, not a number of new requests.
bool TestHttpServer::WaitForRequests(int count, DWORD timeoutMs) {
  std::unique_lock<std::mutex> hold(lock_);
  return changed_.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                           [&] { return requests_ >= count; });
}

bool TestHttpServer::WaitForEndlessClosed(int count, DWORD timeoutMs) {
  std::unique_lock<std::mutex> hold(lock_);
  return changed_.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                           [&] { return endlessClosed_ >= count; });
}

long long TestHttpServer::EndlessBytesSent() {
  std::lock_guard<std::mutex> hold(lock_);
  return endlessSent_;
}

// Sends lines of text until a send fails (the client has closed or reset the connection) or
// the server ends; waits for the socket to take more in short steps, so the end is seen.
void TestHttpServer::SendEndlessly(SOCKET connection) {
  // No Content-Length, so the body ends only when the connection closes.
  const std::string head =
      "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";
  send(connection, head.data(), static_cast<int>(head.size()), 0);
  std::string chunk;
  while (chunk.size() < 64 * 1024) chunk += "endless news that never stops coming\r\n";
  bool clientGone = false;
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (stopping_) break;
    }
    fd_set writable;
    FD_ZERO(&writable);
    FD_SET(connection, &writable);
    // Waits at most 100 ms for room to send, so stopping_ is checked at least that often even when
    // the client reads nothing.
    timeval wait = {0, 100 * 1000};
    // Winsock ignores the first argument of select.
    const int ready = select(0, nullptr, &writable, nullptr, &wait);
    if (ready < 0) {
      clientGone = true;
      break;
    }
    if (ready == 0) continue;
    const int sent = send(connection, chunk.data(), static_cast<int>(chunk.size()), 0);
    if (sent <= 0) {
      clientGone = true;
      break;
    }
    std::lock_guard<std::mutex> hold(lock_);
    endlessSent_ += sent;
  }
  closesocket(connection);
  std::lock_guard<std::mutex> hold(lock_);
  // Only an end caused by the client is counted; stopping through the destructor is not.
  if (clientGone) ++endlessClosed_;
  changed_.notify_all();
}

void TestHttpServer::Serve() {
  for (;;) {
    SOCKET connection = accept(listener_, nullptr, nullptr);
    if (connection == INVALID_SOCKET) return;
    // Read outside the lock, so a slow client does not block the test's own calls.
    const bool read = ReadRequest(connection);
    std::unique_lock<std::mutex> hold(lock_);
    // A failed read counts nothing but still wakes the waiters.
    if (read) ++requests_;
    changed_.notify_all();
    if (!read) {
      closesocket(connection);
      continue;
    }
    if (stall_) {
      // Kept open and unanswered until ReleaseStalled or the destructor closes it.
      held_.push_back(connection);
      continue;
    }
    if (endless_) {
      // Unlocked because SendEndlessly takes lock_ itself; while it runs, no other connection is
      // accepted.
      hold.unlock();
      SendEndlessly(connection);
      continue;
    }
    // Copied so that Answer can change response_ while this send is under way.
    const std::string response = response_;
    hold.unlock();
    send(connection, response.data(), static_cast<int>(response.size()), 0);
    // Half-close: the client reads end of stream right after the response.
    shutdown(connection, SD_SEND);
    // Close only once the client has read everything and closed its side.
    DWORD wait = 5000;
    // The drain waits at most 5 s, so a client that never closes holds up the loop no longer than
    // that.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&wait),
               sizeof(wait));
    char rest[256];
    while (recv(connection, rest, sizeof(rest), 0) > 0) {
    }
    closesocket(connection);
  }
}
