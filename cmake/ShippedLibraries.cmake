# What the program takes from others, each with the heading of its section in
# src/resources/licenses/OpenSourceLicenses.txt. The test dialogs.licenses compares the
# notices with these lists, with the libraries the targets really link and with the pinned
# npm tree, so a library linked without its entry here, or an entry without its notice,
# fails it.

# Libraries the targets link: "<link item>|<section heading>|<words the section names it by>".
set(KELVANE_SHIPPED_LIBRARIES
  "Qt6::Core|Qt 6|Core"
  "Qt6::Gui|Qt 6|Gui"
  "Qt6::Widgets|Qt 6|Widgets"
  "Qt6::Svg|Qt 6|Svg"
  "Qt6::Network|Qt 6|Network"
  "Qt6::WebSockets|Qt 6|WebSockets"
  "Qt6::Sql|Qt 6|Sql"
  "Qt6::Multimedia|Qt 6|Multimedia"
  "Qt6::SpatialAudio|Qt 6|Spatial Audio"
  "Qt6::Pdf|Qt 6|PDF"
  "Qt6::DBus|Qt 6|DBus"
  "Qt6Keychain::Qt6Keychain|QtKeychain|QtKeychain"
  "PkgConfig::KELVANE_FFMPEG|FFmpeg|libavformat"
  "whisper|whisper.cpp and ggml|whisper.cpp")

# Parts of the operating system itself, which need no notice.
set(KELVANE_SYSTEM_LIBRARIES ${CMAKE_DL_LIBS})

# npm packages whose files the program embeds or builds in: "<package>|<section heading>".
# Every dependency in third_party/package.json is one of these.
set(KELVANE_SHIPPED_NPM
  "geist|Geist and Geist Mono"
  "lucide-static|Lucide"
  "nodejs-whisper|whisper.cpp and ggml")

# Sections for what is neither linked nor from npm: libraries loaded at run time when
# present, and content converted into the program at build time.
set(KELVANE_SHIPPED_OTHER
  "WinSparkle"
  "NDI runtime"
  "Bible texts")

# kelvane_linked_libraries(<out>): every link item of the project's own targets (kelvane_*)
# that is not one of them, with $<LINK_ONLY:...> unwrapped.
function(kelvane_linked_libraries out)
  set(_dirs ${PROJECT_SOURCE_DIR})
  set(_targets)
  while(_dirs)
    list(POP_FRONT _dirs _dir)
    get_property(_subdirs DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    get_property(_here DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND _dirs ${_subdirs})
    list(APPEND _targets ${_here})
  endwhile()
  list(FILTER _targets INCLUDE REGEX "^kelvane")
  set(_linked)
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    set(_items)
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_own ${_target} LINK_LIBRARIES)
      if(_own)
        list(APPEND _items ${_own})
      endif()
    endif()
    get_target_property(_interface ${_target} INTERFACE_LINK_LIBRARIES)
    if(_interface)
      list(APPEND _items ${_interface})
    endif()
    foreach(_item IN LISTS _items)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _item "${_item}")
      if(_item MATCHES "^kelvane(::|_)")
        continue()
      endif()
      list(APPEND _linked ${_item})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES _linked)
  list(SORT _linked)
  set(${out} ${_linked} PARENT_SCOPE)
endfunction()

# kelvane_write_shipped_list(<file>): the lists above and what the targets link, one entry
# a line ("linked", "system", "library", "npm", "other" and the entry), for the test.
function(kelvane_write_shipped_list file)
  kelvane_linked_libraries(_linked)
  set(_text "")
  foreach(_kind linked system library npm other)
    if(_kind STREQUAL "linked")
      set(_entries ${_linked})
    elseif(_kind STREQUAL "system")
      set(_entries ${KELVANE_SYSTEM_LIBRARIES})
    elseif(_kind STREQUAL "library")
      set(_entries ${KELVANE_SHIPPED_LIBRARIES})
    elseif(_kind STREQUAL "npm")
      set(_entries ${KELVANE_SHIPPED_NPM})
    else()
      set(_entries ${KELVANE_SHIPPED_OTHER})
    endif()
    foreach(_entry IN LISTS _entries)
      string(APPEND _text "${_kind} ${_entry}\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${_text}" @ONLY)
endfunction()
