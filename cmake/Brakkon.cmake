# One folder, one target: the functions that each folder's CMakeLists.txt calls.

# What several folders use. A library that only one folder needs is looked up there.
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)

# Adds those of the given folders that have a CMakeLists.txt.
function(brakkon_add_folders)
    foreach(folder IN LISTS ARGN)
        file(GLOB found CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
        if(found)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# brakkon_library(name [PUBLIC libraries...] [PRIVATE libraries...])
# A static library of every source below the folder, except a program's main.cpp.
function(brakkon_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    # Only the game's own code guides the fuzzer.
    if(BRAKKON_FUZZ AND CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/src/")
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# brakkon_tests(label libraries...)
# The program <label>_tests from every source below the folder. CTest runs each case in its own process.
function(brakkon_tests label)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${label}_tests ${sources})
    set_target_properties(${label}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${label}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label})
endfunction()
