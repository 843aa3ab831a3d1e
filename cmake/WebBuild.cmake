# The WebAssembly build: the header-only libraries taken from Debian's native packages,
# {fmt} in header-only mode (Debian's libfmt.so is native code), Eigen and stb as they are.
# Each is put in a folder of its own under the build folder, so that the compiler sees those
# headers only and none of the native system's others.
set(_web_headers "${CMAKE_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY "${_web_headers}")
foreach(_library IN ITEMS fmt stb)
    if(NOT EXISTS "/usr/include/${_library}")
        message(FATAL_ERROR "/usr/include/${_library} is missing: run scripts/install-deps")
    endif()
    file(CREATE_LINK "/usr/include/${_library}" "${_web_headers}/${_library}" SYMBOLIC)
endforeach()

add_library(fmt::fmt INTERFACE IMPORTED GLOBAL)
target_include_directories(fmt::fmt SYSTEM INTERFACE "${_web_headers}")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

add_library(Eigen3::Eigen INTERFACE IMPORTED GLOBAL)
target_include_directories(Eigen3::Eigen SYSTEM INTERFACE /usr/include/eigen3)

set(CUTSIM_STB_INCLUDE_DIR "${_web_headers}" CACHE PATH "stb's headers" FORCE)

# The frame pictures throw when they cannot be read, and the sessions catch that at their edge:
# WebAssembly's own exceptions, which node and every current browser run.
add_compile_options(-fwasm-exceptions -msimd128)
add_link_options(-fwasm-exceptions)
