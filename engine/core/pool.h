// A recycling allocator for scene objects and components. A scene load frees one scene's
// objects and builds the next one's, object for object of the same sizes: blocks go back to a
// free list of their size class and are handed out again, so a load costs list pops instead of
// general-purpose allocations. One set of lists per thread; blocks above the largest class go to
// the ordinary allocator.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace vx {

namespace pool {
void* allocate(std::size_t bytes);
void deallocate(void* p, std::size_t bytes) noexcept;

// While one of these lives on a thread, the thread's blocks are cut from fresh memory one after
// the other and never taken from the free lists: what is made meanwhile lies in the order it
// was made, side by side. A scene definition is built so, in the order a load copies it; from
// recycled blocks it would lie wherever earlier scenes freed theirs, and a large load would
// wait on memory at every object it reads. Blocks freed meanwhile go to the free lists as ever.
class FreshBlocks {
 public:
  FreshBlocks() noexcept;
  ~FreshBlocks();
  FreshBlocks(const FreshBlocks&) = delete;
  FreshBlocks& operator=(const FreshBlocks&) = delete;

 private:
  bool counted_ = false;  // false: the thread had no lists (nor memory for them)
};
}  // namespace pool

template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(pool::allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { pool::deallocate(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const PoolAllocator<U>&) const {
    return false;
  }
};

template <class T, class... Args>
std::shared_ptr<T> makePooled(Args&&... args) {
  return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace vx
