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

// While one of these lives on a thread, the thread's free blocks are handed out lowest address
// first (each size's free list is sorted when the outermost one starts), then new memory cut in
// order: what is made meanwhile lies in the order it was made, as closely as the free blocks
// allow. A scene definition is built so, in the order a load copies it; from the free lists as
// they stand it would lie wherever earlier scenes freed their blocks, and a large load would
// wait on memory at every object it reads. Freed blocks are still taken again (a definition
// built anew takes the blocks of the one freed before it).
class InAddressOrder {
 public:
  InAddressOrder() noexcept;
  ~InAddressOrder();
  InAddressOrder(const InAddressOrder&) = delete;
  InAddressOrder& operator=(const InAddressOrder&) = delete;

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
