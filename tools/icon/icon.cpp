// Draws the game's icon for the home screen from its own pictures: a square of the page's
// background colour with SVG layers centred on it, each scaled to a share of the side.
//
//   icon OUT.png SIZE RRGGBB LAYER.svg:SHARE [LAYER.svg:SHARE ...]
//
// The background fills the whole square (no transparent corners), so a launcher may cut it to
// any shape; the layers stay inside the middle 80 % that such masks keep.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "icon: error: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: icon OUT.png SIZE RRGGBB LAYER.svg:SHARE [LAYER.svg:SHARE ...]\n");
    return 2;
  }
  const std::string out = argv[1];
  const int size = std::atoi(argv[2]);
  if (size < 16 || size > 4096) return fail(std::string("size out of range: ") + argv[2]);
  const std::string colour = argv[3];
  char* end = nullptr;
  const unsigned long rgb = std::strtoul(colour.c_str(), &end, 16);
  if (colour.size() != 6 || *end != '\0') return fail("colour must be RRGGBB: " + colour);

  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) return fail(SDL_GetError());
  SDL_FillRect(canvas, nullptr,
               SDL_MapRGB(canvas->format, static_cast<Uint8>(rgb >> 16),
                          static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb)));
  int status = 0;
  for (int i = 4; i < argc && status == 0; ++i) {
    const std::string layer = argv[i];
    const auto colon = layer.rfind(':');
    const double share = colon == std::string::npos ? 0 : std::atof(layer.c_str() + colon + 1);
    if (share <= 0 || share > 1) {
      status = fail("layer must be FILE.svg:SHARE with 0 < SHARE <= 1: " + layer);
      break;
    }
    const std::string file = layer.substr(0, colon);
    const int side = static_cast<int>(size * share + 0.5);
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* picture = rw ? IMG_LoadSizedSVG_RW(rw, side, side) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!picture) {
      status = fail(file + ": " + SDL_GetError());
      break;
    }
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_Rect at{(size - picture->w) / 2, (size - picture->h) / 2, picture->w, picture->h};
    if (SDL_BlitSurface(picture, nullptr, canvas, &at) != 0) status = fail(SDL_GetError());
    SDL_FreeSurface(picture);
  }
  if (status == 0 && IMG_SavePNG(canvas, out.c_str()) != 0)
    status = fail(out + ": " + SDL_GetError());
  SDL_FreeSurface(canvas);
  return status;
}
