set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Wsuggest-override -Werror
    -fno-semantic-interposition)
# g++ 12 reports these falsely inside std::string and std::optional once it optimises.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized>")
# A rectangle is written {x, y, width, height} on purpose.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-missing-braces>)

if(NUVRI_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(NUVRI_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Sets `result` to every source file below the given folders.
function(nuvri_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Adds one of the shared libraries that a host links.
function(nuvri_library name)
    add_library(${name} SHARED ${ARGN})
    add_library(NuvriUIKit::${name} ALIAS ${name})
    set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    if(NOT NUVRI_SANITIZE)
        # Calls within a library then go straight to their function, not through the dynamic linker's table.
        target_link_options(${name} PRIVATE LINKER:--no-undefined LINKER:-Bsymbolic-functions)
    endif()
endfunction()
