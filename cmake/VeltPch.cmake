# Precompiled headers: two shared sets of Qt and standard headers (cmake/pch), each compiled once
# by a small owner library and reused by every target of its kind, so that no source parses the
# Qt headers anew. A target that links Qt Widgets and Sql takes the widgets set, one that links
# Sql only the core set; the rest build without one. Every target of the project has the same
# code-generation flags (-fPIC, optimisation, debug level), which the compiler requires of a
# reused header; -Winvalid-pch turns a refused header into a warning, which fails the build.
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

function(_velt_pch_owner name header)
  add_library(${name} STATIC "${PROJECT_SOURCE_DIR}/cmake/pch/pch_owner.cpp")
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/pch/${header}>")
  velt_compile_options(${name})
endfunction()

# velt_precompile_headers(): called once, after every folder has been added.
function(velt_precompile_headers)
  if(NOT VELT_PCH)
    return()
  endif()
  _velt_all_targets("${PROJECT_SOURCE_DIR}" targets)
  _velt_pch_owner(velt_pch_core velt_pch_core.h Qt6::Core Qt6::Sql)
  _velt_pch_owner(velt_pch_widgets velt_pch_widgets.h Qt6::Widgets Qt6::Sql)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    _velt_qt_modules(${t} modules)
    if(NOT "Sql" IN_LIST modules)
      continue()
    endif()
    if("Widgets" IN_LIST modules)
      set(owner velt_pch_widgets)
    else()
      set(owner velt_pch_core)
    endif()
    target_precompile_headers(${t} REUSE_FROM ${owner})
    target_compile_options(${t} PRIVATE -Winvalid-pch)
    # The moc collection file is mostly empty (the sources include their own moc output) and
    # loading the header would cost more than it saves.
    get_target_property(bin ${t} BINARY_DIR)
    set_source_files_properties("${bin}/${t}_autogen/mocs_compilation.cpp" TARGET_DIRECTORY ${t}
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()
