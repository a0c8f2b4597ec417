# Precompiled headers for the program library, whose two hundred sources all reach the same Qt
# and standard headers through the framework's control headers: parsed once instead of once per
# file. Measured per file it saves about a fifth of the compile; for the test programs, batched
# below, a header of the Qt, gtest and standard headers they share saved nothing per batch and
# costs a compile of its own per program, so they are left without.
# -DQV_PRECOMPILED_HEADERS=OFF turns it off.
option(QV_PRECOMPILED_HEADERS "Precompile the program library's shared Qt and standard headers" ON)

set(QV_PCH_PROGRAM
  <QObject> <QString> <QStringList> <QList> <QHash> <QVariant> <QColor> <QPointer> <QWidget>
  <algorithm> <functional> <memory> <optional> <utility> <vector>)

function(qv_precompile target)
  if(QV_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${QV_PCH_PROGRAM})
  endif()
endfunction()

# A compiler cache, when one is installed and none was chosen. It must be told that the
# precompiled header's defines and time macros may be trusted, or it caches nothing.
find_program(QV_CCACHE ccache)
if(QV_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QV_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${QV_CCACHE})
endif()
if(QV_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The libraries and the test programs compile as a few large sources each instead of one per
# file: the Qt, gtest and project headers every file includes are then parsed once per batch.
# A name kept private to one source must therefore not be used privately by another.
option(QV_UNITY_BUILD "Compile each library's and test program's sources in batches" ON)
set(QV_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch")
# In a batch each source is an include of the batch, so GCC takes a type private to a source (a
# test fixture in an anonymous namespace) used by a class of that source for a header's mistake.
function(qv_batch target)
  if(QV_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QV_UNITY_BATCH_SIZE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
function(qv_unity target)
  qv_batch(${target})
  qv_lean_debug_info(${target})
endfunction()

# Tests keep line tables (a failing test's backtrace names file and line) but not the full
# debug information, which costs them about a sixth of their compile and most of their link.
function(qv_lean_debug_info target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()

# LLVM's linker links a test program in a third of the CPU time of the default one.
option(QV_FAST_LINKER "Link with lld when it is installed" ON)
if(QV_FAST_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" QV_HAVE_LLD)
  if(QV_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
