#pragma once
// The engine's only platform calls: starting the search thread, the millisecond clock and a
// short sleep. On Windows they are the real ones; the native build (tests, sanitizers,
// benchmarks) gets small stand-ins of the same shape. Include from engine sources only.
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#include <process.h>
#else
#include <pthread.h>
#include <time.h>

namespace native_platform {

using HANDLE = void*;

inline uint32_t GetTickCount() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                               static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

inline void Sleep(uint32_t ms) {
  timespec ts;
  ts.tv_sec = ms / 1000;
  ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
  nanosleep(&ts, nullptr);
}

struct ThreadStart {
  unsigned (*proc)(void*);
  void* arg;
};

inline void* RunThreadStart(void* p) {
  ThreadStart start = *static_cast<ThreadStart*>(p);
  delete static_cast<ThreadStart*>(p);
  start.proc(start.arg);
  return nullptr;
}

// Starts a detached thread; 0 when it could not be started. The "handle" needs no closing.
inline uintptr_t _beginthreadex(void*, unsigned, unsigned (*proc)(void*), void* arg, unsigned,
                                unsigned* threadId) {
  ThreadStart* start = new ThreadStart{proc, arg};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  int rc = pthread_create(&thread, &attr, RunThreadStart, start);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    delete start;
    return 0;
  }
  if (threadId) *threadId = 0;
  return 1;
}

inline int CloseHandle(HANDLE) { return 1; }

}  // namespace native_platform

using namespace native_platform;
#endif
