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
    brakkon_layer_headers(${name})
    # Only the game's own code guides the fuzzer.
    if(BRAKKON_FUZZ AND CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/src/")
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# brakkon_headers(name folder=source...)
# Lets the target and those that link it include the given source folders, and no others, as "folder/File.h": each is a
# link in a folder of the build tree that belongs to the target.
function(brakkon_headers name)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    set(wanted)
    set(own)
    foreach(pair IN LISTS ARGN)
        string(REPLACE "=" ";" pair ${pair})
        list(GET pair 0 folder)
        list(GET pair 1 source)
        list(APPEND wanted ${folder})
        if("${PROJECT_SOURCE_DIR}/${source}" STREQUAL "${CMAKE_CURRENT_SOURCE_DIR}")
            set(own ${folder})
        endif()
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${source} ${root}/${folder} SYMBOLIC)
    endforeach()
    # A folder that the target no longer sees must not linger from an earlier configuration. The search does not
    # follow the links, so it removes links and never what they point to.
    file(GLOB_RECURSE found LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
    foreach(entry IN LISTS found)
        if(IS_SYMLINK ${root}/${entry} AND NOT entry IN_LIST wanted)
            file(REMOVE ${root}/${entry})
        endif()
    endforeach()
    target_include_directories(${name} PUBLIC ${root})

    # Every header of the target's own folder is compiled once with what the target sees. One that none of its
    # sources includes would otherwise be compiled only by those that link the target, which may see more.
    if(own)
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.h)
        list(TRANSFORM headers REPLACE "^(.+)$" "#include \"${own}/\\1\"\n")
        string(JOIN "" includes ${headers})
        set(check ${CMAKE_CURRENT_BINARY_DIR}/${name}_headers.cpp)
        file(CONFIGURE OUTPUT ${check} CONTENT "${includes}")
        target_sources(${name} PRIVATE ${check})
    endif()
endfunction()

# A library of a folder of src/layers.txt sees its own folder and the layers below it, but none below a folder that
# the file keeps apart from its own (no screen sees another), so that an include that points up the layers or across
# the screens does not compile.
function(brakkon_layer_headers name)
    file(RELATIVE_PATH layer ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT layer IN_LIST BRAKKON_LAYERS)
        return()
    endif()
    file(STRINGS ${PROJECT_SOURCE_DIR}/src/layers.txt apart REGEX "^apart:")
    list(TRANSFORM apart REPLACE "^apart:" "")
    separate_arguments(apart UNIX_COMMAND "${apart}")
    set(away)
    foreach(folder IN LISTS apart)
        if(layer MATCHES "^${folder}")
            set(away ${folder})
        endif()
    endforeach()
    set(visible)
    foreach(lower IN LISTS BRAKKON_LAYERS)
        if(NOT lower STREQUAL layer AND NOT (away AND lower MATCHES "^${away}"))
            list(APPEND visible ${lower}=src/${lower})
        endif()
        if(lower STREQUAL layer)
            break()
        endif()
    endforeach()
    brakkon_headers(${name} ${visible} ${layer}=src/${layer})
endfunction()

# brakkon_tests(label libraries...)
# The program <label>_tests from every source below the folder and the tests' own main(). CTest runs each case in its
# own process.
function(brakkon_tests label)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${label}_tests ${sources} ${PROJECT_SOURCE_DIR}/tests/support/main.cpp)
    set_target_properties(${label}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${label}_tests PRIVATE ${ARGN} base GTest::gmock GTest::gtest)
    # Any test may show a page, which starts the page renderer.
    add_dependencies(${label}_tests brakkon-renderer)
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label})
endfunction()
