// The BSTR allocator: a 4-byte byte count before the text and a terminating
// null after it; small blocks are reused (bstr_cache.h). A live count lets
// tests find leaks.
#include "platform/com/bstr.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/com/bstr_cache.h"
#include "platform/com/thread_data.h"

namespace {

constexpr size_t kPrefix = sizeof(UINT);

// Live strings are counted per thread, each count written only by its own
// thread, so that counting costs no locked instruction; SysLiveStringCount
// sums them. A string may be freed on another thread than made it: only the
// sum means anything.
struct ThreadCount {
  std::atomic<long> live;
  bool registered;
  bool ended;     // the thread's count was retired into the total
  bool counting;  // registered and not ended: strings are counted in `live`
};

thread_local ThreadCount threadCount PLATFORM_TLS{};

struct Counts {
  std::mutex lock;
  std::vector<ThreadCount*> threads;
  std::atomic<long> retired{0};  // what ended threads left
};

Counts& AllCounts() {
  static Counts* counts = new Counts;  // outlives every thread's exit
  return *counts;
}

// Retires the thread's count into the total when the thread ends.
struct RetireCount {
  ~RetireCount() {
    Counts& counts = AllCounts();
    const std::lock_guard<std::mutex> hold(counts.lock);
    counts.retired.fetch_add(threadCount.live.load(std::memory_order_relaxed));
    threadCount.live.store(0, std::memory_order_relaxed);
    threadCount.ended = true;
    threadCount.counting = false;
    std::erase(counts.threads, &threadCount);
  }
};

// Registers the thread's count on its first string.
void RegisterThreadCount(ThreadCount& mine) {
  mine.registered = true;
  Counts& counts = AllCounts();
  const std::lock_guard<std::mutex> hold(counts.lock);
  counts.threads.push_back(&mine);
  thread_local RetireCount retire PLATFORM_TLS;
  mine.counting = !mine.ended;
}

// CountLive for a thread not counting in its own count: its first string,
// or one past the thread's end, whose count was retired into the total.
[[gnu::noinline]] void CountLiveApart(ThreadCount& mine, long change) {
  if (!mine.registered) RegisterThreadCount(mine);
  if (mine.ended) {
    AllCounts().retired.fetch_add(change);
    return;
  }
  mine.live.store(mine.live.load(std::memory_order_relaxed) + change, std::memory_order_relaxed);
}

inline void CountLive(long change) {
  ThreadCount& mine = threadCount;
  if (!mine.counting) [[unlikely]] {
    CountLiveApart(mine, change);
    return;
  }
  mine.live.store(mine.live.load(std::memory_order_relaxed) + change, std::memory_order_relaxed);
}

char* BlockOf(BSTR s) { return s - kPrefix; }

// The bytes of the block that holds a text of `bytes`.
size_t BlockBytes(UINT bytes) { return kPrefix + size_t(bytes) + 1; }

}  // namespace

BSTR SysAllocStringLen(const char* text, UINT bytes) {
  const size_t size = BlockBytes(bytes);
  char* block = static_cast<char*>(bstr_cache::Take(size));
  if (!block) block = static_cast<char*>(std::malloc(bstr_cache::BlockSize(size)));
  if (!block) return nullptr;
  std::memcpy(block, &bytes, kPrefix);
  BSTR s = block + kPrefix;
  if (text)
    short_copy::CopyBytes(s, std::string_view(text, bytes));
  else
    std::memset(s, 0, bytes);
  s[bytes] = '\0';
  CountLive(+1);
  return s;
}

BSTR SysAllocString(const char* text) {
  if (!text) return nullptr;
  return SysAllocStringLen(text, UINT(std::strlen(text)));
}

BSTR SysAllocStdString(std::string_view text) {
  return SysAllocStringLen(text.data(), UINT(text.size()));
}

BOOL SysReAllocString(BSTR* target, const char* text) {
  if (!target) return FALSE;
  BSTR fresh = nullptr;
  if (text) {
    fresh = SysAllocString(text);
    if (!fresh) return FALSE;
  }
  // The old text may be the source; free it only after copying.
  SysFreeString(*target);
  *target = fresh;
  return TRUE;
}

void SysFreeString(BSTR text) {
  if (!text) return;
  CountLive(-1);
  // The length is never changed in place, so it still gives the block's class.
  char* block = BlockOf(text);
  if (!bstr_cache::Keep(block, BlockBytes(SysStringLen(text)))) std::free(block);
}

long SysLiveStringCount() {
  Counts& counts = AllCounts();
  const std::lock_guard<std::mutex> hold(counts.lock);
  long live = counts.retired.load();
  for (const ThreadCount* thread : counts.threads) live += thread->live.load(std::memory_order_relaxed);
  return live;
}

size_t TextLength(std::string_view utf8) {
  // Every byte that is not a continuation byte (10xxxxxx) starts a character.
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

namespace {
constexpr size_t kFirstRoom = 240;
}

BstrBuilder::BstrBuilder() : block_(new char[kPrefix + kFirstRoom + 1]), room_(kFirstRoom) {}

void BstrBuilder::Grow(size_t more) {
  const size_t room = std::max(room_ * 2, size_ + more);
  std::unique_ptr<char[]> grown(new char[kPrefix + room + 1]);
  std::memcpy(grown.get() + kPrefix, Text(), size_);
  block_ = std::move(grown);
  room_ = room;
}

BSTR BstrBuilder::Lend() {
  const UINT bytes = UINT(size_);
  std::memcpy(block_.get(), &bytes, kPrefix);
  Text()[size_] = '\0';
  return Text();
}
