# Language level, warnings and sanitizers for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)

# Flight paths must match the server's to the pixel, so no fused multiply-add.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these inside std::string and std::optional, where nothing is wrong.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
    # Once it optimises, it also overlooks that a StableList's cursor takes its address back when it ends.
    add_compile_options($<$<CONFIG:Release>:-Wno-dangling-pointer>)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang reports libstdc++ 12's own std::stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()

if(BRAKKON_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(BRAKKON_THREAD_SANITIZE)
    if(BRAKKON_SANITIZE)
        message(FATAL_ERROR "The thread sanitizer cannot share a build with the address sanitizer")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    # Asio fences its handlers, which the sanitizer cannot follow; the loop runs them all on its own thread.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-tsan)
    endif()
    add_link_options(-fsanitize=thread)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
