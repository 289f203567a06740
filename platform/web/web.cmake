# Settings of the browser build, included by the top-level CMakeLists.txt before any target when
# the compiler is emscripten (emcmake). The libraries come from web/build-deps.sh's prefix.

# nlohmann-json reports parse errors by exception; emscripten's default turns every catch into an
# abort, so exceptions are on for every file and at the link. WebAssembly's own exceptions, not
# emscripten's JavaScript ones: those route every call that may throw through a JavaScript
# trampoline, which cost the start-up (parsing the content) about a third of its time.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The game's own code is optimised across files at the link: a smaller wasm (about 15 KB of the
# brotli download) for a longer link.
add_compile_options(-flto)
add_link_options(-flto)

# The prefix holds static libraries only; their CMake packages name them *-static, while the
# platform's targets link the plain names the desktop packages give.
find_package(SDL2 REQUIRED)
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${lib} REQUIRED)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

# emcc's JavaScript steps at the link run under node and need Debian's node modules, also when
# the build is started without web/build.sh.
if(DEFINED ENV{NODE_PATH})
  set(VX_NODE_PATH "$ENV{NODE_PATH}")
else()
  set(VX_NODE_PATH /usr/share/nodejs)
endif()
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=${VX_NODE_PATH}")
