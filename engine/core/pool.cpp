#include "engine/core/pool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace vx::pool {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 64;  // blocks up to 1 KiB
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// Memory comes in chunks of one huge page each, 2 MiB aligned and marked for huge pages: a
// large scene's objects (the definition and the running copy) spread over many megabytes, and
// with 4 KiB pages every few objects of a load would need an address translation the processor
// no longer holds.
constexpr std::size_t kChunk = 2 * 1024 * 1024;
char* newChunk() {
  // Twice the size, then the unaligned ends given back.
  void* m = mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return nullptr;
  auto at = reinterpret_cast<std::uintptr_t>(m);
  std::uintptr_t aligned = (at + kChunk - 1) & ~(kChunk - 1);
  if (aligned > at) munmap(m, aligned - at);
  if (aligned + kChunk < at + 2 * kChunk)
    munmap(reinterpret_cast<void*>(aligned + kChunk), at + 2 * kChunk - (aligned + kChunk));
  auto* chunk = reinterpret_cast<char*>(aligned);
  madvise(chunk, kChunk, MADV_HUGEPAGE);  // a hint: without it the chunk works as well
  return chunk;
}
#else
constexpr std::size_t kChunk = 64 * 1024;
char* newChunk() {
  return static_cast<char*>(std::aligned_alloc(kGrain, kChunk));
}
#endif

struct FreeBlock {
  FreeBlock* next;
};

// The free blocks of one size class, as a stack of their addresses. Taking a block reads the
// stack, not the block: a scene load takes tens of thousands of blocks in a row, and a list
// threaded through the blocks themselves would make it wait on each block's memory before it
// knew where the next one was.
struct FreeStack {
  void** items = nullptr;
  std::size_t size = 0;
  std::size_t capacity = 0;
  // Blocks freed while the stack could not grow: threaded through themselves.
  FreeBlock* spill = nullptr;

  bool push(void* p) noexcept {
    if (size == capacity) {
      std::size_t more = capacity ? capacity * 2 : 256;
      void* grown = std::realloc(items, more * sizeof(void*));
      if (!grown) return false;
      items = static_cast<void**>(grown);
      capacity = more;
    }
    items[size++] = p;
    return true;
  }
};

struct Lists {
  FreeStack free[kClasses];
  // The chunk blocks are cut from; the blocks circulate through the stacks from then on.
  char* cursor = nullptr;
  char* end = nullptr;
  int ordered = 0;  // InAddressOrder scopes alive on the thread
};

// A thread's lists, made at its first allocation and never taken down: a block can come back
// after the thread's own thread-lived objects are gone (a reference to a component held by a
// static, released at exit), so the lists and the chunks the blocks live in stay as long as the
// process does.
thread_local Lists* threadLists = nullptr;  // constant-initialised: read without a guard
[[gnu::noinline]] Lists* makeLists() noexcept {
  threadLists = new (std::nothrow) Lists;
  return threadLists;
}
Lists* lists() noexcept {
  Lists* l = threadLists;
  return l ? l : makeLists();
}

// Under the address sanitizer every block goes to the ordinary allocator, so a use after
// removal is still caught instead of landing in a recycled block.
#if defined(__SANITIZE_ADDRESS__)
std::size_t classOf(std::size_t) {
  return 0;
}
#else
std::size_t classOf(std::size_t bytes) {
  return (bytes + kGrain - 1) / kGrain;
}
#endif

// The rarer ways, kept out of the common ones (a pop from a stack, a push onto it), which stay a
// few instructions each: a scene load takes and gives back blocks some ten times an object.
// A block when its size's stack is empty: one freed while the stack could not grow, else new
// memory.
[[gnu::noinline]] void* takeFresh(Lists& l, std::size_t c) {
  FreeStack& f = l.free[c];
  if (FreeBlock* b = f.spill) {
    f.spill = b->next;
    return b;
  }
  std::size_t size = c * kGrain;
  if (static_cast<std::size_t>(l.end - l.cursor) < size) {
    char* chunk = newChunk();
    if (!chunk) throw std::bad_alloc();
    l.cursor = chunk;
    l.end = chunk + kChunk;
  }
  void* p = l.cursor;
  l.cursor += size;
  return p;
}
// A freed block when its size's stack is full: the stack grows, or else the block is threaded.
[[gnu::noinline]] void keepFreed(FreeStack& f, void* p) noexcept {
  if (f.push(p)) return;
  auto* b = static_cast<FreeBlock*>(p);
  b->next = f.spill;
  f.spill = b;
}

}  // namespace

void* allocate(std::size_t bytes) {
  std::size_t c = classOf(bytes);
  if (c == 0 || c >= kClasses) return ::operator new(bytes);
  Lists* l = lists();
  if (!l) throw std::bad_alloc();
  FreeStack& f = l->free[c];
  if (f.size > 0) {
    void* p = f.items[--f.size];
    // The next block of this size is asked for now, to be written: a scene load takes blocks of
    // a size one after another, and the next one's memory then arrives while this one is used.
    if (f.size > 0) __builtin_prefetch(f.items[f.size - 1], 1);
    return p;
  }
  return takeFresh(*l, c);
}

void deallocate(void* p, std::size_t bytes) noexcept {
  std::size_t c = classOf(bytes);
  if (c == 0 || c >= kClasses) {
    ::operator delete(p);
    return;
  }
  Lists* l = lists();
  if (!l) return;  // no lists on this thread and no memory for them: the block stays unused
  FreeStack& f = l->free[c];
  if (f.size < f.capacity) {
    f.items[f.size++] = p;
    return;
  }
  keepFreed(f, p);
}

InAddressOrder::InAddressOrder() noexcept {
  Lists* l = lists();
  if (!l) return;
  counted_ = true;
  if (l->ordered++ > 0) return;
  // The top of a stack is taken first: the highest addresses go to the bottom.
  for (FreeStack& f : l->free) std::sort(f.items, f.items + f.size, std::greater<void*>());
}

InAddressOrder::~InAddressOrder() {
  if (counted_) --lists()->ordered;
}

}  // namespace vx::pool
