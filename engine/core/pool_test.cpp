#include "engine/core/pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace vx {
namespace {

TEST(Pool, BlocksAreAlignedDistinctAndKeepTheirBytes) {
  std::vector<std::pair<unsigned char*, std::size_t>> blocks;
  for (std::size_t size : {1u, 8u, 16u, 17u, 100u, 1000u, 1024u, 5000u}) {
    for (int i = 0; i < 50; ++i) {
      auto* p = static_cast<unsigned char*>(pool::allocate(size));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u) << size;
      std::memset(p, static_cast<int>(size & 0xff), size);
      blocks.push_back({p, size});
    }
  }
  std::set<unsigned char*> distinct;
  for (auto& [p, size] : blocks) distinct.insert(p);
  EXPECT_EQ(distinct.size(), blocks.size());
  // No block overlaps another: every byte still holds what was written into it.
  for (auto& [p, size] : blocks)
    for (std::size_t k = 0; k < size; ++k) ASSERT_EQ(p[k], static_cast<unsigned char>(size & 0xff));
  for (auto& [p, size] : blocks) pool::deallocate(p, size);
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(Pool, AFreedBlockIsHandedOutAgainForTheSameSizeClass) {
  void* a = pool::allocate(200);
  pool::deallocate(a, 200);
  void* b = pool::allocate(195);  // the same 16-byte class
  EXPECT_EQ(a, b);
  pool::deallocate(b, 195);
}
// Many blocks of one class freed at once (a whole scene) all come back, each once, last freed
// first, however far the list of free blocks had to grow.
TEST(Pool, EveryFreedBlockOfALargeSceneIsHandedOutAgainOnce) {
  constexpr std::size_t kSize = 240;
  std::vector<void*> blocks;
  for (int i = 0; i < 20000; ++i) blocks.push_back(pool::allocate(kSize));
  for (void* p : blocks) pool::deallocate(p, kSize);
  std::vector<void*> again;
  for (size_t i = 0; i < blocks.size(); ++i) again.push_back(pool::allocate(kSize));
  EXPECT_EQ(again.front(), blocks.back());
  EXPECT_EQ(again.back(), blocks.front());
  EXPECT_EQ(std::set<void*>(again.begin(), again.end()),
            std::set<void*>(blocks.begin(), blocks.end()));
  for (void* p : again) pool::deallocate(p, kSize);
}

// In address order, blocks of every size come from the free ones lowest address first, however
// they were freed, and then from new memory cut one after the other.
TEST(Pool, InAddressOrderTheFreeBlocksComeLowestFirstThenNewMemory) {
  const std::size_t sizes[] = {224, 48, 128};
  std::map<std::size_t, std::vector<char*>> freed, taken;
  std::vector<std::pair<char*, std::size_t>> old;
  for (int i = 0; i < 30; ++i)
    old.push_back({static_cast<char*>(pool::allocate(sizes[i % 3])), sizes[i % 3]});
  std::shuffle(old.begin(), old.end(), std::mt19937(7));  // freed in no order
  for (auto& [p, size] : old) {
    pool::deallocate(p, size);
    freed[size].push_back(p);
  }
  {
    pool::InAddressOrder inOrder;
    for (int i = 0; i < 60; ++i)
      taken[sizes[i % 3]].push_back(static_cast<char*>(pool::allocate(sizes[i % 3])));
  }
  for (std::size_t size : sizes) {
    SCOPED_TRACE(size);
    std::vector<char*> want = freed[size];
    std::sort(want.begin(), want.end());
    const std::vector<char*>& got = taken[size];
    // Blocks freed by earlier tests may come among them, in their address order too.
    size_t k = 0;
    for (char* p : got)
      if (k < want.size() && p == want[k]) ++k;
    EXPECT_EQ(k, want.size()) << "every freed block, lowest first";
    // The free blocks in order, then new memory in order: one step back at most where the
    // new memory starts, one more where it goes on in a new chunk.
    int back = 0;
    for (size_t n = 1; n < got.size(); ++n) back += got[n] < got[n - 1];
    EXPECT_LE(back, 2);
    EXPECT_EQ(std::set<char*>(got.begin(), got.end()).size(), got.size());
  }
  for (auto& [size, list] : taken)
    for (char* p : list) pool::deallocate(p, size);
}

#endif

TEST(Pool, SharedObjectsThroughTheAllocator) {
  struct Thing {
    int v;
    std::vector<int> items;
  };
  std::weak_ptr<Thing> w;
  {
    auto t = makePooled<Thing>(Thing{7, {1, 2, 3}});
    w = t;
    EXPECT_EQ(t->v, 7);
    EXPECT_EQ(t->items.size(), 3u);
  }
  EXPECT_TRUE(w.expired());
}

}  // namespace
}  // namespace vx
