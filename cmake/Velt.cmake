# Helper functions that later modules use to add a library, plug-in, program or test in a few lines.
# Every deliverable is also copied into the staged installation trees under ${VELT_STAGE_DIR}:
#   client/  (VELTEntegre, its libraries, Eklentiler/, DATA/, SQLRep/)
#   server/  (VELTServerSV, its libraries, PLG/, LOG/)
#   manager/ (VELTServerServisYoneticisi, its libraries, PLG/)
include_guard(GLOBAL)

set(VELT_STAGE_DIR "${CMAKE_BINARY_DIR}/stage" CACHE PATH "Folder of the staged installation trees")
set(VELT_BIN_DIR "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${VELT_BIN_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${VELT_BIN_DIR}")
foreach(tree client server manager)
  file(MAKE_DIRECTORY "${VELT_STAGE_DIR}/${tree}")
endforeach()
foreach(sub client/Eklentiler client/DATA client/SQLRep/Raporlarim client/SQLRep/Hazir client/SQLRep/Ozel
            server/PLG server/LOG manager/PLG)
  file(MAKE_DIRECTORY "${VELT_STAGE_DIR}/${sub}")
endforeach()

# Staged binaries find their libraries beside them or up to two folders above (plug-in folders).
# Staged targets are linked with that RUNPATH only (velt_stage), never the build's bin folder,
# so a staged or installed tree runs wherever it is copied; tests keep the build folder's paths.
set(CMAKE_BUILD_RPATH "\$ORIGIN;\$ORIGIN/..;\$ORIGIN/../..")
set(CMAKE_INSTALL_RPATH "\$ORIGIN;\$ORIGIN/..;\$ORIGIN/../..")

# cmake --install puts the three trees under one folder, /opt/velt unless a prefix is given, and
# the server runs as a system user of its own (cmake/VeltInstall.cmake).
set(VELT_INSTALL_DEFAULT_PREFIX "/opt/velt")
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "${VELT_INSTALL_DEFAULT_PREFIX}" CACHE PATH "Installation folder" FORCE)
endif()
set(VELT_SERVICE_USER "velt" CACHE STRING "System user the installed server service runs as")

# velt_stage(<target> <tree/subfolder>...): copy the built file into each staged folder. Every
# staged target also joins velt_installation, the target that builds the trees alone (no tests,
# no benchmarks), as tools/run and an installation need them.
function(velt_stage target)
  set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH ON)
  set_property(GLOBAL APPEND PROPERTY VELT_STAGED_TARGETS ${target})
  foreach(dest IN LISTS ARGN)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory "${VELT_STAGE_DIR}/${dest}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE:${target}>" "${VELT_STAGE_DIR}/${dest}/"
      VERBATIM)
  endforeach()
endfunction()

# velt_compile_options(<target>): the warning flags every target of the project builds with.
function(velt_compile_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# velt_unoptimised(<target>): a test program's own code is compiled without optimisation, which
# takes about half the compile time; the product libraries it links keep their optimisation, so
# what a test runs is the product as shipped. Benchmarks stay optimised (their raw baselines are
# timed). The precompiled header such a target reuses is compiled the same way (cmake/VeltPch.cmake).
function(velt_unoptimised target)
  target_compile_options(${target} PRIVATE -O0)
  set_property(TARGET ${target} PROPERTY VELT_UNOPTIMISED ON)
endfunction()

# velt_core(<name> SOURCES ... LINKS ...): a small static platform core that several deliverables
# link into themselves (position-independent, so shared libraries and plug-ins can take it in);
# its headers are included as "<folder>/<header>.h".
function(velt_core name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/..")
  target_link_libraries(${name} PUBLIC ${A_LINKS})
  velt_compile_options(${name})
endfunction()

# velt_library(<name> SOURCES ... [LINKS ...] [STAGE tree...])
# A shared library; its C exports use VELT_EXPORT from platform/abi. Staged beside the programs.
# Its users see only the folder's include/ (export headers, included as "<folder>/<header>.h");
# the source folder is private to the library.
function(velt_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS;STAGE" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/include"
                                     PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC platform_abi ${A_LINKS})
  velt_compile_options(${name})
  if(NOT A_STAGE)
    set(A_STAGE client server manager)
  endif()
  velt_stage(${name} ${A_STAGE})
endfunction()

# velt_plugin(<name> KIND app|srv|tcp|svc SOURCES ... [LINKS ...] [STAGE extra-folder...])
# A run-time plug-in: MODULE library without the lib prefix, staged into the folder its host scans.
function(velt_plugin name)
  cmake_parse_arguments(A "" "KIND" "SOURCES;LINKS;STAGE" ${ARGN})
  add_library(${name} MODULE ${A_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "")
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE platform_abi ${A_LINKS})
  velt_compile_options(${name})
  if(A_KIND STREQUAL "app")
    set(dests client/Eklentiler manager/PLG)
  elseif(A_KIND STREQUAL "srv")
    set(dests manager/PLG)
  elseif(A_KIND STREQUAL "tcp" OR A_KIND STREQUAL "svc")
    set(dests server/PLG)
  else()
    message(FATAL_ERROR "velt_plugin(${name}): KIND must be app, srv, tcp or svc")
  endif()
  velt_stage(${name} ${dests} ${A_STAGE})
endfunction()

# velt_program(<name> TREE client|server|manager SOURCES ... [LINKS ...] [GUI])
function(velt_program name)
  cmake_parse_arguments(A "GUI" "TREE" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE platform_abi ${A_LINKS})
  velt_compile_options(${name})
  if(A_TREE)
    velt_stage(${name} ${A_TREE})
  endif()
endfunction()

# velt_internals(<target> <library>...): lets a test or benchmark include the libraries' private
# headers (their source folders). Deliverables use the public include folders only.
function(velt_internals target)
  foreach(lib IN LISTS ARGN)
    get_target_property(dir ${lib} SOURCE_DIR)
    target_include_directories(${target} PRIVATE "${dir}")
  endforeach()
endfunction()

# velt_test(<name> SOURCES ... [LINKS ...] [INTERNALS library...] [DB] [GUI] [DURABLE] [TIMEOUT seconds])
# A Qt Test program registered with CTest. DB: registered once per engine (<name>.sqlite and
# <name>.postgres), the engine reaching the test through VELT_TEST_ENGINE. GUI: offscreen windows.
# INTERNALS: libraries whose private headers the test includes (see velt_internals).
# SQLite files of a test are not flushed to the disk at each commit (a killed process still loses
# nothing); DURABLE keeps the program's own flush setting for a test of what reaches the disk.
function(velt_test name)
  cmake_parse_arguments(A "DB;GUI;DURABLE" "TIMEOUT" "SOURCES;LINKS;INTERNALS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  velt_internals(${name} ${A_INTERNALS})
  target_link_libraries(${name} PRIVATE Qt6::Test platform_abi platform_testsupport ${A_LINKS})
  velt_compile_options(${name})
  velt_unoptimised(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  if(VELT_TEST_TIMEOUT_FACTOR) # a slower build (the sanitizers) gives every test more time
    math(EXPR A_TIMEOUT "${A_TIMEOUT} * ${VELT_TEST_TIMEOUT_FACTOR}")
  endif()
  set(env "QT_QPA_PLATFORM=offscreen" "LC_ALL=C.UTF-8")
  if(NOT A_DURABLE)
    list(APPEND env "VELT_SQLITE_SYNCHRONOUS=OFF")
  endif()
  if(A_DB)
    foreach(engine sqlite postgres)
      add_test(NAME ${name}.${engine} COMMAND ${name})
      set_tests_properties(${name}.${engine} PROPERTIES TIMEOUT ${A_TIMEOUT}
        ENVIRONMENT "${env};VELT_TEST_ENGINE=${engine}" LABELS "db;${engine}")
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT "${env}")
  endif()
endfunction()

# velt_add_subfolders(): adds every subfolder that has a CMakeLists.txt (one plug-in or
# benchmark per folder), so a new one joins the build without editing its parent.
function(velt_add_subfolders)
  file(GLOB entries LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT entries)
  foreach(dir IN LISTS entries)
    if(IS_DIRECTORY "${dir}" AND EXISTS "${dir}/CMakeLists.txt")
      add_subdirectory("${dir}")
    endif()
  endforeach()
endfunction()
