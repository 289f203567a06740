// The warning a run gives when the pictures are not installed.
#include <gtest/gtest.h>

#include "platform/render/asset_paths.h"

namespace vx {
namespace {

TEST(AssetPaths, MissingArtIsOneWarningNamingTheFolderAndTheInstaller) {
  AssetPaths found;
  found.content = "/games/vexlorn/content";
  std::string warning = missingArtWarning(found);
  EXPECT_NE(warning.find("/games/vexlorn/node_modules/@twemoji/svg"), std::string::npos) << warning;
  EXPECT_NE(warning.find("scripts/setup.sh"), std::string::npos) << warning;
  EXPECT_NE(warning.find("--art"), std::string::npos) << warning;

  found.twemoji = "/games/vexlorn/node_modules/@twemoji/svg";
  EXPECT_EQ(missingArtWarning(found), "");
}

}  // namespace
}  // namespace vx
