#include "engine/core/pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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

// While fresh blocks are asked for, blocks of every size are cut one after the other from new
// memory, none of them one freed before; nested scopes keep the mode until the outer one ends,
// and then freed blocks are handed out again.
TEST(Pool, FreshBlocksLieInTheOrderTheyWereTakenAndAreNeverRecycled) {
  const std::size_t sizes[] = {224, 48, 128, 224, 64};  // whole grains: blocks abut
  std::set<void*> freed;
  std::vector<std::pair<void*, std::size_t>> old;
  for (int i = 0; i < 40; ++i) {
    std::size_t size = sizes[i % 5];
    old.push_back({pool::allocate(size), size});
  }
  for (auto& [p, size] : old) {
    pool::deallocate(p, size);
    freed.insert(p);
  }
  std::vector<std::pair<char*, std::size_t>> fresh;
  {
    pool::FreshBlocks outer;
    for (int i = 0; i < 20; ++i) {
      if (i == 10) {
        pool::FreshBlocks inner;
        fresh.push_back({static_cast<char*>(pool::allocate(224)), 224});
      }
      std::size_t size = sizes[i % 5];
      fresh.push_back({static_cast<char*>(pool::allocate(size)), size});
    }
  }
  // Under 3 KB in all: the run may go on in a new chunk once, nowhere else.
  int breaks = 0;
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    EXPECT_FALSE(freed.count(fresh[i].first)) << "block " << i << " was recycled";
    if (i > 0 && fresh[i].first != fresh[i - 1].first + fresh[i - 1].second) ++breaks;
  }
  EXPECT_LE(breaks, 1);
  void* again = pool::allocate(sizes[4]);
  EXPECT_TRUE(freed.count(again)) << "freed blocks are handed out again after the scope";
  pool::deallocate(again, sizes[4]);
  for (auto& [p, size] : fresh) pool::deallocate(p, size);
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
