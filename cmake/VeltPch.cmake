# Precompiled headers: four shared sets of Qt and standard headers (cmake/pch), each compiled once
# by a small owner library and reused by every target of its kind, so that no source parses the
# Qt headers anew. A target takes the first set of VELT_PCH_KINDS whose Qt modules it links (the
# widgets or core set, each with Qt Test for tests); the rest build without one. A reused header
# needs the same code-generation flags (-fPIC, optimisation, debug level) as its user: the
# unoptimised test programs (velt_unoptimised) reuse a second owner of their set compiled at -O0.
# -Winvalid-pch turns a refused header into a warning, which fails the build.
include_guard(GLOBAL)

option(VELT_PCH "Compile the heavy Qt headers once and reuse them in every target" ON)

# The Qt modules (Widgets, Sql, ...) in the link closure of <target>, into <out>.
function(_velt_qt_modules target out)
  set(seen "")
  set(todo ${target})
  set(modules "")
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "^Qt6?::(.+)$")
      list(APPEND modules ${CMAKE_MATCH_1})
      continue()
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    # The target's own links, then only what its dependencies pass on to their users' compiles
    # (a private or link-only dependency adds no flags).
    if(t STREQUAL target)
      get_target_property(libs ${t} LINK_LIBRARIES)
    else()
      get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(lib IN LISTS libs)
      if(lib AND NOT lib MATCHES "^(\\$<|::@)")
        list(APPEND todo ${lib})
      endif()
    endforeach()
  endwhile()
  set(${out} ${modules} PARENT_SCOPE)
endfunction()

# Every build-system target defined in <dir> and its subfolders, into <out>.
function(_velt_all_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _velt_all_targets("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The sets, most specific first: owner, header, the Qt modules a target must link to take it.
set(VELT_PCH_KINDS
  "velt_pch_widgets_test|velt_pch_widgets_test.h|Widgets,Sql,Network,Test"
  "velt_pch_widgets|velt_pch_widgets.h|Widgets,Sql"
  "velt_pch_core_test|velt_pch_core_test.h|Sql,Network,Test"
  "velt_pch_core|velt_pch_core.h|Sql")

# Qt Test defines the test's build and source folders for every target that links it; a shared
# header needs them alike, and no test looks its data up by them: one build folder, no source one.
function(_velt_pch_test_folders target)
  set_target_properties(${target} PROPERTIES QT_TESTCASE_BUILDDIR "${CMAKE_BINARY_DIR}/tests")
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_SOURCEDIR)
endfunction()

function(_velt_pch_owner name header modules)
  _velt_pch_owner_target(${name} ${header} "${modules}")
  # The unoptimised twin is created only when a target needs it (velt_precompile_headers).
  string(REPLACE ";" "," modules "${modules}")
  set_property(GLOBAL PROPERTY VELT_PCH_${name} "${header}|${modules}")
endfunction()

# The owner for the unoptimised targets of <owner>'s set, created on first use, into <out>.
function(_velt_pch_unoptimised_owner owner out)
  set(name ${owner}_o0)
  if(NOT TARGET ${name})
    get_property(kind GLOBAL PROPERTY VELT_PCH_${owner})
    string(REPLACE "|" ";" fields "${kind}")
    list(GET fields 0 header)
    list(GET fields 1 modules)
    string(REPLACE "," ";" modules "${modules}")
    _velt_pch_owner_target(${name} ${header} "${modules}")
    velt_unoptimised(${name})
  endif()
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(_velt_pch_owner_target name header modules)
  add_library(${name} STATIC "${PROJECT_SOURCE_DIR}/cmake/pch/pch_owner.cpp")
  foreach(module IN LISTS modules)
    target_link_libraries(${name} PRIVATE Qt6::${module})
  endforeach()
  target_precompile_headers(${name} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/pch/${header}>")
  velt_compile_options(${name})
  if("Test" IN_LIST modules)
    _velt_pch_test_folders(${name})
  endif()
endfunction()

# The first set whose modules the target links all, into <out> (empty: none).
function(_velt_pch_kind target out)
  _velt_qt_modules(${target} linked)
  set(${out} "" PARENT_SCOPE)
  foreach(kind IN LISTS VELT_PCH_KINDS)
    string(REPLACE "|" ";" fields "${kind}")
    list(GET fields 0 owner)
    list(GET fields 2 needed)
    string(REPLACE "," ";" needed "${needed}")
    set(all TRUE)
    foreach(module IN LISTS needed)
      if(NOT module IN_LIST linked)
        set(all FALSE)
      endif()
    endforeach()
    if(all)
      set(${out} ${owner} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# velt_precompile_headers(): called once, after every folder has been added.
function(velt_precompile_headers)
  if(NOT VELT_PCH)
    return()
  endif()
  _velt_all_targets("${PROJECT_SOURCE_DIR}" targets)
  foreach(kind IN LISTS VELT_PCH_KINDS)
    string(REPLACE "|" ";" fields "${kind}")
    list(GET fields 0 owner)
    list(GET fields 1 header)
    list(GET fields 2 modules)
    string(REPLACE "," ";" modules "${modules}")
    _velt_pch_owner(${owner} ${header} "${modules}")
  endforeach()
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    _velt_pch_kind(${t} owner)
    if(NOT owner)
      continue()
    endif()
    get_target_property(unoptimised ${t} VELT_UNOPTIMISED)
    if(unoptimised)
      _velt_pch_unoptimised_owner(${owner} owner)
    endif()
    target_precompile_headers(${t} REUSE_FROM ${owner})
    target_compile_options(${t} PRIVATE -Winvalid-pch)
    if(owner MATCHES "_test(_o0)?$")
      _velt_pch_test_folders(${t})
    endif()
    # The moc collection file is mostly empty (the sources include their own moc output) and
    # loading the header would cost more than it saves.
    get_target_property(bin ${t} BINARY_DIR)
    set_source_files_properties("${bin}/${t}_autogen/mocs_compilation.cpp" TARGET_DIRECTORY ${t}
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()
